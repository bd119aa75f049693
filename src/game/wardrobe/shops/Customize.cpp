/*
 * Puts the saved shop choices on the heroine and in the hall, by showing one object of a list or
 * changing the walls' material. The loaders go through SetSelectedItem, as a press in a shop does,
 * so both give the same look.
 */
#include "game/wardrobe/shops/Customize.h"

#include "engine/storage/Preferences.h"

namespace vow {

void CharacterCustomize::SetSelectedItem(int itemType, int itemIndex) {
  if (itemType == 1) ShowOnly(hairStyles, selectedHairStyle = itemIndex);
  if (itemType == 2) ShowOnly(outfits, selectedOutfit = itemIndex);
  if (itemType == 3) ShowOnly(accessories, selectedAccessory = itemIndex);
}

void CharacterCustomize::LoadCharacterPrefs() {
  SetSelectedItem(1, Prefs().GetInt("Hair"));
  SetSelectedItem(2, Prefs().GetInt("Dress"));
  SetSelectedItem(3, Prefs().GetInt("Extra"));
}

void MapCustomize::SetSelectedItem(int itemType, int itemIndex) {
  if (itemType == 1) ShowOnly(lecterns, selectedLecterns = itemIndex);
  if (itemType == 2) ShowOnly(chairs, selectedChairs = itemIndex);
  if (itemType != 3) return;
  selectedWalls = itemIndex;
  // An index outside the list is still kept in selectedWalls, but the walls keep the material they
  // have.
  if (itemIndex < 0 || itemIndex >= std::ssize(wallMaterials)) return;
  for (const Ref<MeshRenderer>& wall : walls) wall->materials = {wallMaterials[itemIndex]};
}

void MapCustomize::LoadCharacterPrefs() {
  SetSelectedItem(1, Prefs().GetInt("Lectern"));
  SetSelectedItem(2, Prefs().GetInt("Chair"));
  SetSelectedItem(3, Prefs().GetInt("Wall"));
}

void MapCustomize::OnStart() {
  LoadCharacterPrefs();
  if (Prefs().GetInt("Parrot") == 1) parrot->Show();
}

}  // namespace vow
