/*
 * Keeps the day and level, and carries the player between scenes. Progress is read from
 * SaveManager into the fields; moving on raises them, asks LevelRoute for a valid destination,
 * saves that and loads it. Next level, minigame skip and rewarded skip differ in waits, adverts
 * and counting, but all end in MoveOn. Events about the level being left are sent before its day
 * is raised, since they are named after the current day.
 */
#include "game/core/flow/LevelManager.h"

#include "engine/animation/Animator.h"
#include "engine/base/Saturate.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/LevelRoute.h"
#include "game/core/flow/LoadingScreen.h"
#include "game/core/flow/SaveManager.h"
#include "game/core/intro/Names.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/InterstitialManager.h"
#include "game/services/Rewarded.h"
#include "platform/ProgressionService.h"

namespace vow {

namespace {

/// 1 when the scene was reloaded by a restart.
constexpr const char* kRestartKey = "RestartLevelEvent";
constexpr Color kBannerFlash{0, 1, 0};

void SendProgression(Progression status, const std::string& kind, const std::string& levelName) {
  TheEngine().Get<ProgressionService>().Send(status, kind, levelName);
}

int ActiveIndex() { return TheEngine().ActiveScene().Index(); }

}  // namespace

void LevelManager::OnCreate() {
  instance = this;
  if (fadeStart) CloseFade();
}

void LevelManager::OnEnable() { ReadProgress(); }

void LevelManager::OnStart() {
  Time().scale = 1;
  ReadProgress();
  if (levelText && Menu) StartRoutine(DayUpdate());
  // The loader scene goes straight on to the saved level. Direct play is cleared first, because a
  // flag left set would make MinigameCheck hide the rest of that level.
  if (isLoadLevel) {
    SetDirectPlay(false);
    Require<LoadingScreen>().LoadLevel(ResolveSavedLevel());
  }
  if (reportsStart) ReportStart();
  if (failDayText) failDayText->text = DayText();
  if (winDayText) winDayText->text = DayText();
}

void LevelManager::OnUpdate() {
  if (!TheInput().KeyDown(Key::F)) return;
  // A name is being typed for as long as its panel is up, even if a stray touch has taken the focus away.
  const bool typing = TheInput().typing || Find<NameScript>();
  // The F key moves on only from a real level, and not during direct play, where the saved
  // progress must stay untouched.
  if (!typing && IsLevel(ActiveIndex(), TheEngine().SceneCount()) && !IsDirectPlay()) NextLevel();
}

// Days count from 1, so a saved 0 or negative day is read as 1.
void LevelManager::ReadProgress() {
  day = std::max(1, SaveManager::instance->GetDay());
  currentLevel = SaveManager::instance->GetCurrentLevel();
}

// Writes a corrected destination back to the save, then reads it again so that the fields agree
// with the scene returned.
int LevelManager::ResolveSavedLevel() {
  SaveManager& save = *SaveManager::instance;
  const Destination saved = RouteToSaved(day, save.GetCurrentLevel(), TheEngine().SceneCount());
  if (saved.day != day) save.SetDay(saved.day);
  save.SetCurrentLevel(saved.currentLevel);
  ReadProgress();
  return saved.scene;
}

// The day banner and the fade

Routine LevelManager::DayUpdate() {
  ShowBannerDay(day - 1);
  Menu->Show();
  co_await Seconds(1);
  ShowBannerDay(std::max(1, day - 1));
  co_await Seconds(0.5f);
  ShowBannerDay(day);
  // Checked again after the waits, as the text may have gone in the meantime.
  if (levelText) tween::Tint(*levelText, kBannerFlash, 1);
  co_await Seconds(1);
  if (levelText) tween::Tint(*levelText, kBlack, 1);
}

void LevelManager::ShowBannerDay(int number) {
  if (levelText) levelText->text = fmt::format("{} {}", localizedDay, number);
}

void LevelManager::UseFade(float time) {
  Fade->SetTrigger("FadeIn");
  Invoke(&LevelManager::CloseFade, time);
}

void LevelManager::CloseFade() { Fade->SetTrigger("FadeOut"); }

// Moving on

void LevelManager::NextLevel() {
  EventsForSpecificLevels();
  BeginLeaving();
  StartRoutine(LoadLevel());
}

void LevelManager::SkipMinigame() {
  BeginLeaving();
  StartRoutine(SkipLoadMinigame());
  // Still reports the day being left, since the routine raises it only after its 0.1 s wait.
  EventsForSpecificLevels();
}

// The time scale is reset because the load that follows waits in game time: at scale 0 it would
// not come.
void LevelManager::BeginLeaving() {
  CompleteLevelEvent(DayText());
  Time().scale = 1;
  Fade->SetTrigger("FadeIn");
}

Routine LevelManager::LoadLevel() {
  co_await Seconds(1);
  ShowInterstitialIfAllowed();
  // At the largest int the sum stays there instead of overflowing.
  day = SaturatingAdd(day, 1);
  currentLevel = SaturatingAdd(currentLevel, 1);
  MoveOn(1);
}

// The day rises only on the first run for this object, while currentLevel rises on each. From
// scene 10 it asks for scene 11 with oneLevelSkip, or else for 12. The advert after the load is
// for a single step that did not wrap round.
Routine LevelManager::SkipLoadMinigame() {
  co_await Seconds(0.1f);
  ShowInterstitialIfAllowed();
  if (!std::exchange(interstitialSkip_, true)) day = SaturatingAdd(day, 1);
  currentLevel = SaturatingAdd(currentLevel, 1);
  if (MoveOn(oneLevelSkip ? 1 : 2) && oneLevelSkip && InterstitialManager::instance) {
    InterstitialManager::instance->interstitialReady = true;
    InterstitialManager::instance->ShowInterstitial();
  }
}

void LevelManager::ShowInterstitialIfAllowed() {
  // interstitialShow overrides interstitialNotShow; with neither set, the advert is asked for.
  if ((!interstitialNotShow || interstitialShow) && InterstitialManager::instance) {
    InterstitialManager::instance->ShowInterstitial();
  }
}

// Saves the routed day and level before loading, so that the new scene reads them as its progress.
// Returns false when the route wrapped.
bool LevelManager::MoveOn(int scenes) {
  const Destination next =
      RouteTo({.day = day, .currentLevel = currentLevel, .scene = ActiveIndex() + scenes}, TheEngine().SceneCount());
  SaveManager::instance->SetDay(next.day);
  SaveManager::instance->SetCurrentLevel(next.currentLevel);
  TheEngine().LoadScene(next.scene);
  return !next.wrapped;
}

// Restart and skip

void LevelManager::RestartLevel() {
  RequestReward(
      *this, &LevelManager::RestartLevelFree,
      {.video = {.placement = "RV_RestartLevel"},
       .ticket = TicketOffer{Call(*this, &LevelManager::RestartLevel), Call(*this, &LevelManager::RestartLevelFree)}});
}

void LevelManager::RestartLevelFree() {
  // The restart waits in game time, so a scale of 0 left by an open panel would hold it up.
  ResumeTime();
  StartRoutine(RestartLevelEvent());
}

Routine LevelManager::RestartLevelEvent() {
  EventsForSpecificLevels();
  // Tells the reloaded scene not to report a new start; ReportStart clears the mark.
  Prefs().SetInt(kRestartKey, 1);
  co_await Seconds(0.01f);
  TheEngine().LoadScene(ActiveIndex());
}

void LevelManager::SkipLevel() {
  EventsForSpecificLevels();
  // Joined only for a video that shows: one closed early must not leave a skip waiting for someone else's video.
  RequestReward(
      *this, &LevelManager::OnRewardedVideoCompleted,
      {.video = {.placement = "RV_SkipLevel"},
       .grant = Grant::OnCompletionJoinedAfterShow,
       .ticket = TicketOffer{Call(*this, &LevelManager::SkipLevel), Call(*this, &LevelManager::SkipLevelFree)},
       .beforeShow = [] { GameManager::instance->CloseSkip(); }});
}

void LevelManager::SkipLevelFree() {
  OnRewardedVideoCompleted();
  GameManager::instance->CloseSkip();
}

// The rewarded skip itself, also called directly by SkipLevelFree. It does the counting at once,
// without the fade or wait of NextLevel.
void LevelManager::OnRewardedVideoCompleted() {
  Time().scale = 1;
  day = SaturatingAdd(day, 1);
  if (!std::exchange(skip_, true)) currentLevel = SaturatingAdd(currentLevel, 1);
  MoveOn(1);
  // Unsubscribed so that a later video, watched for another reward, does not skip a level too.
  AdManager::RewardedVideoCompleted.Remove(*this, &LevelManager::OnRewardedVideoCompleted);
}

// Other scenes

void LevelManager::OpenSaveLevel() { TheEngine().LoadScene(ResolveSavedLevel()); }

void LevelManager::OpenSkinLevel() { OpenShop(SkinShopScene(TheEngine().SceneCount())); }

void LevelManager::OpenShopLevel() { OpenShop(HallShopScene(TheEngine().SceneCount())); }

void LevelManager::OpenShop(int scene) {
  UseFade(1);
  // A negative index means that there is no scene to open: only the fade plays, and it lifts again
  // after 1 s.
  if (scene >= 0) TheEngine().LoadScene(scene);
}

// Reports

void LevelManager::ReportStart() {
  if (Prefs().GetInt(kRestartKey) != 0) {
    Prefs().SetInt(kRestartKey, 0);
  } else if (AnalyticsManager::instance) {
    AnalyticsManager::instance->LevelStartEvent(DayText());
  }
  StartLevelEvent(DayText());
}

void LevelManager::EventsForSpecificLevels() {
  if (AnalyticsManager::instance) AnalyticsManager::instance->LevelFinishEvent(DayText());
  if (AttributionManager::instance) AttributionManager::instance->AttributionLevelEvent(day);
}

void LevelManager::StartLevelEvent(const std::string& levelName) {
  SendProgression(Progression::Start, "Level", levelName);
}

void LevelManager::CompleteLevelEvent(const std::string& levelName) {
  SendProgression(Progression::Complete, "Level", levelName);
}

void LevelManager::SkipLevelEvent(const std::string& levelName) {
  SendProgression(Progression::Complete, "LevelSkip", levelName);
}

}  // namespace vow
