/*
 * Ties each closet's items to the holder that lists them and the characters that wear them. When
 * an item is selected, the shared tile code calls DeselectAll, which clears the holder's items of
 * that type, and then ReloadAppearances, which makes the characters read the saved choice again.
 * The heroine's holder also switches panels and keeps the glasses buttons in step with their saved
 * key.
 */
#include "game/wardrobe/closet/Closets.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/services/Rewarded.h"
#include "game/wardrobe/closet/Appearances.h"
#include "game/wardrobe/dating/DateCloset.h"

namespace vow {
namespace {

constexpr int kFirstGiven = 14, kLastGiven = 18;

/// The one in the closet, and any that the level has, even if it is yet to be shown.
template <class Appearance>
void ReloadEvery() {
  for (Appearance* appearance : FindAll<Appearance>(Search::IncludeHidden)) appearance->Load();
}

template <class Holder>
const auto& ListOf(const Holder& holder, ClosetType type) {
  return type == ClosetType::hair ? holder.hair : holder.dress;
}

}  // namespace

// The heroine's

void ClosetItemController::OnStart() {
  if (!closetController) closetController = Require<ClosetController>();
}

bool ClosetItemController::IsOwnedFromStart() const {
  // With no holder yet, only isFree decides. BTNController asks again at each update, so an item
  // given by its position becomes owned once the holder is known.
  if (isFree || !closetController) return isFree;
  const auto& items = ListOf(*closetController, closetType);
  // Goes by the place in the list, not by the item's index field. A list of 16 gives only
  // positions 14 and 15.
  for (int position = kFirstGiven; position <= kLastGiven && position < int(items.size()); ++position) {
    if (items[position].Get() == this) return true;
  }
  return false;
}

void ClosetItemController::DeselectAll() const { Deselect(ListOf(*closetController, closetType)); }

void ClosetItemController::ReloadAppearances() const { ReloadEvery<MainCharacterAppearance>(); }

void ClosetController::OpenHairPanel() {
  dressPanel->Hide();
  hairPanel->Show();
}

void ClosetController::OpenDressPanel() {
  hairPanel->Hide();
  dressPanel->Show();
}

void ClosetController::Glasses(int open) { Prefs().SetInt(kGlassesKey, open); }

void ClosetController::OnUpdate() {
  bool worn = glassesClose->IsShown();
  ReadSwitch(kGlassesKey, worn, true);
  glassesClose->SetActive(worn);
  glassesOpen->SetActive(!worn);
}

// The pets'

void Pet_ClosetItemController::DeselectAll() const {
  const auto& holder = Require<Pet_ClosetController>();
  // The two lists hold different item types, so ListOf, which returns one type for both, cannot
  // choose between them.
  if (closetType == ClosetType::hair) return Deselect(holder.hair);
  Deselect(holder.dress);
}

void Pet_ClosetItemController::ReloadAppearances() const { ReloadEvery<Pet_MainCharacterAppearance>(); }

// The date's

void Date_ClosetItemController::Display() { priceTxt->text = price == 0 ? "$" : "$" + std::to_string(price); }

void Date_ClosetItemController::RvBTN() {
  // The request keeps the default Grant::AtShow, the one that this overload accepts, so Upgrade
  // starts just before the video shows.
  RequestReward({.video = {.placement = "RV_TinderClothes", .event = "TinderClothes", .resumeTime = true}},
                Call(*this, &Date_ClosetItemController::Upgrade));
}

Routine Date_ClosetItemController::Upgrade() {
  co_await Seconds(0.1f);
  Grant();
}

void Date_ClosetItemController::DeselectAll() const { Deselect(ListOf(Require<Date_ClosetController>(), closetType)); }

void Date_ClosetItemController::ReloadAppearances() const {
  // Reloads only the appearances listed on the item, without the scene search of the other
  // closets.
  for (const Ref<Date_MainCharacterAppearance>& appearance : mainCharacterAppearance) appearance->Load();
}

}  // namespace vow
