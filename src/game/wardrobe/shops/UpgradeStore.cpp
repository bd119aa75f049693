/*
 * Raises a hall category level by level, for money, for a video or ticket, or free in the
 * tutorial. The paths meet in Raise, which steps index, shows the new look and saves; OnUpdate
 * redraws the labels and buttons from index and price. ShopStoreSave reads the levels back through
 * the same keys.
 */
#include "game/wardrobe/shops/UpgradeStore.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Saturate.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/flow/GameManager.h"
#include "game/core/money/MoneyManager.h"
#include "game/services/Rewarded.h"

namespace vow {
namespace {

using Category = ShopStoreController::SaveCategories;

constexpr const char* kTutorialKey = "ShopTutPlayed";

// The names must stay in the order of SaveCategories, whose value is the index.
const char* LevelKey(Category category) { return std::array{"WallIndex", "LecternIndex", "ChairIndex"}[int(category)]; }
const char* PriceKey(Category category) { return std::array{"WallPrice", "LecternPrice", "ChairPrice"}[int(category)]; }

}  // namespace

bool IsUpgradeTutorialPlayed() { return Prefs().GetInt(kTutorialKey) == 1; }

void ShopStoreController::OnEnable() {
  if (IsUpgradeTutorialPlayed()) freeBTN->Hide();
  // Keeps a stored level within 0 to 3, which the comparisons with kTopLevel rely on.
  index = std::clamp(Prefs().GetInt(LevelKey(saveCategories)), 0, kTopLevel);
  price = std::max(Prefs().GetInt(PriceKey(saveCategories), kFirstPrice), 0);
}

void ShopStoreController::OnUpdate() {
  Save();
  priceTXT->text = std::to_string(price);
  levelTXT->text = "Level " + std::to_string(index + 1);
  // Levels 0 and 1 are left by money; at 2 the video button replaces the buy button, and at 3 just
  // the full marker stays.
  if (index < kTopLevel - 1) return;
  buyBTN->Hide();
  rvBTN->SetActive(index < kTopLevel);
  if (index < kTopLevel) return;
  freeBTN->Hide();
  fullBTN->Show();
}

void ShopStoreController::BuyBTN() {
  if (index == kTopLevel) return;
  if (!MoneyManager::instance->Purchase(price)) return earnMoney->Show();
  // The price triples, 500 to 1500 to 4500, in 64 bits so that the product can't overflow before
  // it is saturated. It is set before Raise, which saves it.
  price = Saturate(std::int64_t{price} * 3);
  Raise();
  tween::PunchScale(*At(levels, index), Vec3(0.025f), 0.25f, 0, 1).Ease(Ease::InBack);
}

void ShopStoreController::RV() {
  RequestReward(
      {.video = {.placement = "RV_Skin", .event = "Skin", .resumeTime = true},
       .ticket = TicketOffer{Call(*this, &ShopStoreController::RV), Call(*this, &ShopStoreController::RVFree)}},
      [this] { StartRoutine(Upgrade()); });
}

void ShopStoreController::RVFree() {
  // The ticket's path resumes time itself; the video's request asks for that with resumeTime.
  ResumeTime();
  StartRoutine(Upgrade());
}

Routine ShopStoreController::Upgrade() {
  co_await Seconds(0.1f);
  Raise();
}

// Leaves price alone, so the next upgrade for money costs the same as before.
void ShopStoreController::Free() {
  Prefs().SetInt(kTutorialKey, 1);
  Raise();
}

void ShopStoreController::Raise() {
  // Tested here as well, since the level may have reached the top during Upgrade's wait.
  if (index == kTopLevel) return;
  ShowOnly(levels, ++index);
  // At once, as the panel may be closed before its next frame.
  Save();
  GetObject().Get<AudioSource>().Play();
}

void ShopStoreController::Save() const {
  Prefs().SetInt(LevelKey(saveCategories), index);
  Prefs().SetInt(PriceKey(saveCategories), price);
}

void ShopStoreSave::Load() {
  ShowOnly(walls, Prefs().GetInt(LevelKey(Category::walls)));
  ShowOnly(lecterns, Prefs().GetInt(LevelKey(Category::lecterns)));
  ShowOnly(chairs, Prefs().GetInt(LevelKey(Category::chairs)));
}

void ZuvizuvudHallTutorialSave::OnStart() {
  if (playBTN) playBTN->SetActive(IsUpgradeTutorialPlayed());
  if (tutorial) tutorial->SetActive(!IsUpgradeTutorialPlayed());
}

}  // namespace vow
