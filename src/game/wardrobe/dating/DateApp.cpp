/*
 * Takes the player from a level into the dating scene and back. The level's index goes into
 * preferences before the load, and both the cool-down and ReturnFromDating read it from there. The
 * ways out clear the saved progress flags first, then fade, wait and load.
 */
#include "game/wardrobe/dating/DateApp.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/flow/LevelRoute.h"
#include "game/services/InterstitialManager.h"
#include "game/services/Rewarded.h"
#include "game/wardrobe/dating/DatingKeys.h"

namespace vow {
namespace {

using namespace dating;

int ActiveIndex() { return TheEngine().ActiveScene().Index(); }
int LastVisit() { return Prefs().GetInt(kSceneBeforeKey); }

constexpr float kFadeSeconds = 1, kLoadAfter = 0.5f;

}  // namespace

void ReturnFromDating() {
  const int scene = LastVisit();
  // A damaged save must not shut the player in.
  TheEngine().LoadScene(IsLevel(scene, TheEngine().SceneCount()) ? scene : kLoaderScene);
}

// The phone

void Tinder_DateAppBTN::OnUpdate() {
  day->text = std::to_string(FreeAgainAt(LastVisit()));
  warning->SetActive(CoolDownOver(ActiveIndex(), LastVisit()) || LevelManager::instance->day == 4);
}

void Tinder_DateAppBTN::OpenTinder() {
  // After a visit from scene 5, scenes 5 to 7 bring up the offer. Scene 8 and later open at once,
  // and so do scenes before 5.
  if (!CoolDownOver(ActiveIndex(), LastVisit())) return rvWarning->Show();
  Open();
}

void Tinder_DateAppBTN::Open() {
  // On the level's manager, which Play cannot hide under the fade, as it hides this button.
  LevelManager::instance->StartRoutine(OpenTinderDelay());
}

void Tinder_DateAppBTN::OpenTinderBTN(bool isRV) {
  if (isRV) RequestReward({.video = {.placement = "RV_TinderPlay", .event = "TinderPlay", .resumeTime = true}});
  Open();
}

Routine Tinder_DateAppBTN::OpenTinderDelay() {
  // A second press during the wait ends here, so the key is written and the scene loaded once.
  if (!opening_.Take()) co_return;
  // Must come before the load: afterwards the active scene is the dating one, and the way back
  // would be lost.
  Prefs().SetInt(kSceneBeforeKey, ActiveIndex());
  LevelManager::instance->UseFade(kFadeSeconds);
  co_await Seconds(kLoadAfter);
  TheEngine().LoadScene(kDatingScene);
}

// The ways out

void Tinder_DateAppCloseBTN::CloseTinder() { StartRoutine(CloseTinderDelay()); }

Routine Tinder_DateAppCloseBTN::CloseTinderDelay() {
  if (!closing_.Take()) co_return;
  if (InterstitialManager::instance) InterstitialManager::instance->ShowInterstitialDating();
  Prefs().SetInt(kDateEndKey, 0);
  Prefs().SetInt(kFirstMatchDoneKey, 0);
  LevelManager::instance->UseFade(kFadeSeconds);
  co_await Seconds(kLoadAfter);
  ReturnFromDating();
}

void Tinder_RematchBTNController::RematchBTN() {
  // Shares its guard with ExitDelay but does not take it. Once an exit has begun, a rematch must
  // not reload the dating scene under its fade.
  if (leaving_.Taken()) return;
  // Cleared before the reload, as the scene starts again from what is saved. The keys kept for
  // each person stay as they are.
  for (const char* key : {kAllMatchDoneKey, kFirstMatchDoneKey, kDateEndKey}) Prefs().SetInt(key, 0);
  TheEngine().LoadScene(ActiveIndex());
}

void Tinder_RematchBTNController::ExitBTN() { StartRoutine(ExitDelay()); }

Routine Tinder_RematchBTNController::ExitDelay() {
  if (!leaving_.Take()) co_return;
  for (const char* key : {kDateEndKey, kFirstMatchDoneKey, kAllMatchDoneKey}) Prefs().SetInt(key, 0);
  LevelManager::instance->UseFade(kFadeSeconds);
  co_await Seconds(kLoadAfter);
  ReturnFromDating();
}

// The hint

void Tinder_TutController::OnStart() { hint_.Start({tut, tut2}, 0, 2); }

void Tinder_TutController::TutCtrl() {
  tut->Show();
  tut2->Show();
}

// Wiring

void Tinder_DateAppBTN::CheckWiring(Wiring& wiring) const {
  wiring.Need(rvWarning, "rvWarning");
  wiring.Need(day, "day");
  wiring.Need(warning, "warning");
}

void Tinder_TutController::CheckWiring(Wiring& wiring) const {
  wiring.Need(tut, "tut");
  wiring.Need(tut2, "tut2");
}

}  // namespace vow
