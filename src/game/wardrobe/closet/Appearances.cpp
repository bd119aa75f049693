/*
 * Reads the saved closet choices and shows the matching objects on the heroine, on her date look
 * and for the pet. The loads store the indices before they raise their event, so listeners find
 * the new look in place. The heroine also checks at each update her glasses and, as a musician,
 * the instrument to hold.
 */
#include "game/wardrobe/closet/Appearances.h"

#include "engine/animation/Animator.h"
#include "engine/storage/Preferences.h"
#include "game/core/shell/ShellSounds.h"
#include "game/wardrobe/closet/ClosetKeys.h"

namespace vow {
namespace {

/// Returns the index.
int ShowChosen(const Objects& objects, const ClosetKeys& closet, ClosetType type) {
  const int index = closet.ChosenIndex(type);
  ShowOnly(objects, index);
  return index;
}

template <class Appearance>
void Dress(Appearance& appearance, const ClosetKeys& closet) {
  appearance.dressIndex = ShowChosen(appearance.dress, closet, ClosetType::dress);
  appearance.hairIndex = ShowChosen(appearance.hair, closet, ClosetType::hair);
}

}  // namespace

void MainCharacterAppearance::Load() {
  Dress(*this, kHeroineCloset);
  ShowGlasses();
  loaded();
}

void MainCharacterAppearance::OnUpdate() {
  CosutmeController();
  ShowGlasses();
}

void MainCharacterAppearance::ShowGlasses() {
  bool worn = glasses->IsShown();
  ReadSwitch(kGlassesKey, worn, true);
  // The superhero costume hides the glasses without changing the saved switch.
  glasses->SetActive(worn && !superheroCostume->IsShown());
}

void MainCharacterAppearance::CosutmeController() {
  if (!musician) return PutInstrumentAway();
  // Outside Idle nothing changes here, so an instrument already in hand stays there.
  if (!playerAnim->HasTag("Idle")) return;
  if (arpCostume->IsActive()) return Hold(harpAnim, arpProp);
  if (guitarCostume->IsActive()) return Hold(guitarAnim, guitarProp);
  PutInstrumentAway();
}

void MainCharacterAppearance::Hold(const SharedClips& clips, Ref<Object> instrument) {
  playerAnim->SetOverrides(clips);
  // With both props set, a null instrument matches neither, so PutInstrumentAway hides both
  // through this method and leaves instrument_ empty.
  arpProp->SetActive(instrument == arpProp);
  guitarProp->SetActive(instrument == guitarProp);
  instrument_ = instrument;
}

// Only undoes what playing did. A heroine who holds nothing leaves the level's clips and music alone, and so does not
// cut off the tune of the one in the closet.
void MainCharacterAppearance::PutInstrumentAway() {
  if (!instrument_) return;
  Hold(defAnim, nullptr);
  playerAnim->GetObject().Get<PlayCostumeSongs>().CloseAllMusic();
}

void Pet_MainCharacterAppearance::Load() {
  hairIndex = ShowChosen(hair, kPetCloset, ClosetType::hair);
  // A chosen index of 2 saves 1 and raises petShown; 0 saves 0 and raises nothing.
  Prefs().SetInt("PetActive", hairIndex > 0 ? 1 : 0);
  if (hairIndex > 0) petShown();
}

void Date_MainCharacterAppearance::Load() {
  Dress(*this, kDateCloset);
  loaded();
}

void Date_MainCharacterAppearance::LoadFromMain() {
  Dress(*this, kHeroineCloset);
  loaded();
}

// The saved choice is untouched, so the next Load brings it back.
void Date_MainCharacterAppearance::Wear(ClosetType type, int index) {
  const bool dressing = type == ClosetType::dress;
  ShowOnly(dressing ? dress : hair, index);
  (dressing ? dressIndex : hairIndex) = index;
  loaded();
}

}  // namespace vow
