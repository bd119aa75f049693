/*
 * Unlocks minigame entries by day and starts them. Every frame an entry checks the day and stores
 * its unlock in the preferences, so it stays open even if the day later reads lower. The first
 * play goes through a video, which stores a paid flag and then joins the same fade and start that
 * a free play uses.
 */
#include "game/core/menus/MinigameMenu.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/flow/SaveManager.h"
#include "game/core/shapes/Staging.h"
#include "game/services/InterstitialManager.h"
#include "game/services/Rewarded.h"

namespace vow {

namespace {

constexpr const char* kUnlockedKey = "MinigameUnlocked";
constexpr const char* kPaidKey = "IsRvPlayed";

}  // namespace

void MinigameBarController::LockCheck() {
  unlockDayTXT->text = fmt::format("Unlock On Day: {}", minigameDay);
  // Draws from the flag of the previous check, so a fresh unlock appears on the next frame.
  if (isOpened) ShowUnlocked();
  const std::string unlocked = ItemKey(kUnlockedKey, minigameDay);
  if (LevelManager::instance->day >= minigameDay) Prefs().SetInt(unlocked, 1);
  isOpened = Prefs().GetInt(unlocked) == 1;
}

void MinigameBarController::ShowUnlocked() {
  bgColor->picture = sprite->picture;
  unlockDay->Hide();
  description->Show();
  const bool paid = Prefs().GetInt(ItemKey(kPaidKey, minigameDay)) == 1;
  rvPlayBTN->SetActive(!paid);
  playBTN->SetActive(paid);
}

Routine MinigameBarController::PlayDelay() {
  minigameMenu->GetObject().SetLocalScale(0);
  co_await FadeSwap(2, 1);
  StartDirectPlay(minigameDay);
}

Routine MinigameBarController::RVPlayDelay() {
  const RewardedVideo video{
      .placement = "MinigameUI", .event = "MinigameUI", .reports = VideoReports::ShowAttributionEvent};
  if (!RequestReward({.video = video})) co_return;  // Granted at the show: the rest of this.
  // Stored before the fade, so the entry is already paid for when the scene changes.
  Prefs().SetInt(ItemKey(kPaidKey, minigameDay), 1);
  co_await PlayDelay();
  InterstitialManager::instance->cooldownTimer = 0;
}

}  // namespace vow
