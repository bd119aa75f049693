/*
 * Reads the saved fabric number at start and puts that material in slot 1 of each dress renderer,
 * tinting the first fabric beforehand.
 */
#include "game/minigames/craft/dress/SaveCloth.h"

#include "engine/storage/Preferences.h"

namespace vow {

void FabricWearer::Wear(int fabric) {
  if (fabric < 0 || fabric >= kFabricCount) return;
  if (fabric == 0) fabricMaterial[0].color = redColor;
  for (const Ref<MeshRenderer>& dress : charClothRenderer) At(dress->materials, kFabricSlot) = fabricMaterial[fabric];
}

void SaveCloth::OnStart() { Wear(Prefs().GetInt(kFabricKey)); }

}  // namespace vow
