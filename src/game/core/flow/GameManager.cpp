/*
 * Ends levels and runs the settings, skip panel, speed-up and meters around them. Win and Fail
 * pass a shared one-time guard, then start a routine that waits, shows the panel and reports the
 * result. The time scale is shared by panels and speed-up, and the mixer's pitch is brought into
 * step with it by FollowPitch. Sound, haptics and meters are read from SaveManager at the start.
 */
#include "game/core/flow/GameManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/flow/SaveManager.h"
#include "game/services/AnalyticsManager.h"

namespace vow {

namespace {

constexpr float kSpeedUpScale = 1.55f;
constexpr float kStampDelay = 0.75f;
constexpr float kSoundOnDecibels = -6.24f;
constexpr float kSoundOffDecibels = -80;

void ShowSwitch(Ref<Object> onIcon, Ref<Object> offIcon, bool on) {
  if (onIcon) onIcon->SetActive(on);
  if (offIcon) offIcon->SetActive(!on);
}

// 12.5 fills the meter to 0.125 and reads "%12.5", with the sign in front.
void ShowMeter(Ref<Image> fill, Ref<Text> label, float percent) {
  if (fill) fill->fillAmount = percent / 100;
  if (label) label->text = fmt::format("%{}", percent);
}

// A saved NaN or infinity would otherwise reach the meters and be saved again.
float FiniteOrZero(float saved) { return std::isfinite(saved) ? saved : 0; }

}  // namespace

// The clamp keeps the pitch above zero: a scale of 0 gives 0.1, while the speed-up's 1.55 passes
// unchanged.
void FollowPitch() {
  GameManager& game = *GameManager::instance;
  game.audioPitch = std::clamp(Time().scale, 0.1f, 2.f);
  game.SoundMixer->SetFloat("Pitch", game.audioPitch);
}

bool LevelIsOver() { return GameManager::instance && GameManager::instance->Ended(); }

void ResumeTime() {
  Time().scale = 1;
  FollowPitch();
}

void GameManager::OnCreate() {
  instance = this;
  SoundMixer = Mixer();
  Time().scale = 1;
}

void GameManager::OnStart() {
  const int sound = SaveManager::instance->GetSoundSettings();
  // The save holds 0 for on and 1 for off; any other value leaves the mixer and icons as they are.
  if (sound == 0 || sound == 1) SetSound(sound == 0);
  if (SaveManager::instance->GetHapticSettings() == 1) CloseHaptic();
  EvilGoodPercent();
  ResumeTime();
}

// The one-time guard sits in Win, so starting this routine directly would bypass it. The same
// holds for FailEvent and Fail.
Routine GameManager::WinEvent(float time) {
  co_await Seconds(time);
  Finish(*winUI);
  co_await Seconds(1.5f);
  if (AnalyticsManager::instance) AnalyticsManager::instance->LevelWinEvent(LevelManager::instance->DayText());
}

Routine GameManager::FailEvent(float time) {
  co_await Seconds(time);
  Finish(*FailUI);
  co_await Seconds(5);
  if (AnalyticsManager::instance) AnalyticsManager::instance->LevelFailEvent(LevelManager::instance->DayText());
}

void GameManager::Finish(Object& panel) {
  gameFinish = true;
  // One that opened just as the level ended would hold time still from under the new panel.
  if (SettingsUI && SettingsUI->IsShown()) CloseExit();
  if (skipUI && skipUI->IsShown()) CloseSkip();
  if (music) music->volume = 0;
  panel.Show();
}

Routine GameManager::TrueDecision() {
  co_await Seconds(kStampDelay);
  trueDecisionEffect->Show();
}

Routine GameManager::FalseDecision() {
  co_await Seconds(kStampDelay);
  falseDecisionEffect->Show();
}

void GameManager::SpeedTime() {
  Time().scale = kSpeedUpScale;
  speedUpButton->Hide();
  FollowPitch();
}

void GameManager::SpeedTimeEnd() {
  speedUpButton->Hide();
  ResumeTime();
}

// Routines that wait in game time stop as well, a pending win or fail among them. The pitch is
// left as it was.
void GameManager::OpenSettings() {
  SettingsUI->Show();
  Time().scale = 0;
}

// Time returns at scale 1 even if the speed-up was running before the panel opened.
void GameManager::CloseExit() {
  SettingsUI->Hide();
  ResumeTime();
}

void GameManager::OpenSkip() {
  skipUI->Show();
  Time().scale = 0;
}

void GameManager::CloseSkip() {
  skipUI->Hide();
  ResumeTime();
}

void GameManager::SetSound(bool on) {
  ShowSwitch(soundOpenImg, soundCloseImg, on);
  SoundMixer->SetFloat("Volume", on ? kSoundOnDecibels : kSoundOffDecibels);
  SaveManager::instance->SetSoundSettings(on ? 0 : 1);
}

// The two stores have opposite senses: "HapticOpen" is 1 for on, while the save holds 0 for on.
void GameManager::SetHaptic(bool on) {
  ShowSwitch(hapticOpenImg, hapticCloseImg, on);
  Prefs().SetInt("HapticOpen", on ? 1 : 0);
  SaveManager::instance->SetHapticSettings(on ? 0 : 1);
}

void GameManager::EvilGoodPercent() {
  goodPercent = FiniteOrZero(SaveManager::instance->GetGoodValue());
  evilPercent = FiniteOrZero(SaveManager::instance->GetEvilValue());
  ShowMeter(GoodFillMenu, goodPercentText, goodPercent);
  ShowMeter(EvilFillMenu, evilPercentText, evilPercent);
}

void GameManager::SaveGoodEvilPercents() {
  SaveManager::instance->SetEvilValues(evilPercent);
  SaveManager::instance->SetGoodValues(goodPercent);
}

}  // namespace vow
