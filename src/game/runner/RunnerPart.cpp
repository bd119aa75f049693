/*
 * Turns a held pointer into the heroine's pace. Starting the game blends the cameras, enables the
 * path follower and only then lets touches count. Each update turns the pointer's state into a
 * press, hold or release, which sets isRunning and the animators. The pace is then eased toward
 * its limit and passed to the follower, the slider and the readout.
 */
#include "game/runner/RunnerPart.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/PathFollower.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/shell/Panels.h"
#include "game/runner/Runner_Follow.h"
#include "game/services/AdManager.h"
#include "game/wardrobe/closet/Appearances.h"

namespace vow {
namespace {

constexpr float kAcceleration = 3;
constexpr float kAnimAcceleration = 0.1f;
constexpr float kHintDelay = 1;

}  // namespace

void RunnerPart::OnStart() {
  source = GetObject().Get<AudioSource>();
  follower = GetObject().Get<PathFollower>();
  // Starting one below walking speed keeps the slider off its bottom at a walk: with the defaults,
  // (2 - 1) / (4 - 1) puts it a third of the way up.
  runningFA->minValue = minSpeed - 1;
  runningFA->maxValue = maxSpeed;
  animSpeed = 1;
  if (Prefs().GetInt("PetActive", 0) == 1) MovePlayerForPet();
}

void RunnerPart::MovePlayerForPet() { normalPosition->SetPosition(forPetTransform->Position()); }

void RunnerPart::GameStart() {
  if (AdManager::instance) AdManager::instance->ShowBanner();
  normalPosition->Get<MainCharacterAppearance>().musician = false;
  source->Play();
  StartRoutine(WalkCamBlend());
  Invoke(&RunnerPart::InitilaizeStartTut, kHintDelay);
  GreetPet();
  Dismiss(bottomUI);
  for (const auto& companion : followers) companion->start = true;
}

Routine RunnerPart::WalkCamBlend() {
  startCam->Hide();
  walkCam->Show();
  co_await Seconds(0.5f);
  // Comes before gameStart is set, because Animate does nothing while the follower is disabled and
  // the first press would lose its gait.
  follower->SetEnabled(true);
  co_await Seconds(0.5f);
  if (showInfo) {
    infoUi->Show();
    infoUi->Get<InfoPanelController>().OpenPanel();
  }
  sliderUI->Show();
  gameStart = true;
}

void RunnerPart::GreetPet() {
  for (const auto& pet : dogs) {
    if (!pet || !pet->IsActive()) continue;
    petStartSource->clip = pet->tag == "Cat" ? catMeow : dogBark;
    petStartSource->Play();
  }
}

void RunnerPart::Dismiss(const Objects& controls) {
  for (const auto& leaving : controls) StartRoutine(leaving->Get<UI_Anims>().Deactivate());
}

void RunnerPart::OnUpdate() {
  const PointerState& pointer = Pointer();
  if (pointer.overUi) return;
  if (gameStart) {
    // A finger may come down before the walk listens, or lift over a button: neither edge may be lost.
    if (pointer.down || (pointer.held && !isRunning)) Press();
    if (pointer.held) Hold();
    if (pointer.up ? control : isRunning && !pointer.held) Release();
  }
  CharacterSpeed();
}

void RunnerPart::Press() {
  control = isRunning = true;
  // A press sets the pace to walking speed whatever it was, so one made while she is still slowing
  // from 3.5 starts again at 2.
  currentSpeed = minSpeed;
  Animate(animators, "Walk", true);
  // Drops a hint still pending from GameStart or Release; one already on screen is hidden by Hold.
  CancelInvoke();
  hapticSource->Play();
}

void RunnerPart::Hold() {
  startCam2->Hide();
  walkCam->Show();
  Animate(animators, "Jogging", true);
  Animate(dogAnimators, "Run", true);
  startTut->Hide();
}

void RunnerPart::Release() {
  isRunning = false;
  Animate(animators, "Walk", true);
  Animate(animators, "Jogging", false);
  Animate(dogAnimators, "Walk", true);
  Animate(dogAnimators, "Run", false);
  Invoke(&RunnerPart::InitilaizeStartTut, kHintDelay);
  hapticSource->Stop();
}

void RunnerPart::Animate(const std::vector<Ref<Animator>>& whom, const char* name, bool value) {
  if (!follower->IsEnabled()) return;
  for (const auto& animator : whom) animator->SetBool(name, value);
}

void RunnerPart::CharacterSpeed() {
  const float delta = Time().delta;
  follower->speed = currentSpeed;
  // The slider closes a share of the gap each frame: 0.04 of it at 0.02 seconds. The clamp makes a
  // frame longer than half a second land on the target instead of passing it.
  runningFA->SetValue(Lerp(runningFA->Value(), currentSpeed, Clamp01(2 * delta)));
  if (follower->IsEnabled()) {
    for (const auto& animator : animators) animator->SetFloat("AnimSpeed", animSpeed);
  }
  if (isRunning) {
    // The limit is tested before the step, so the pace can end slightly above it: at 0.02 seconds
    // a frame, 3.99 becomes 4.05 and then stays.
    if (currentSpeed < maxSpeed) currentSpeed += kAcceleration * delta;
    animSpeed += kAnimAcceleration * delta;
  } else {
    // Before the first press the pace is 0, which is not above minSpeed, so it stays there and she
    // stands still.
    if (currentSpeed > minSpeed) currentSpeed -= kAcceleration * delta;
    if (animSpeed > 1) animSpeed -= kAnimAcceleration * delta;
  }
  // The readout is not the real speed: a jog at 4 shows (4 + 3) / 2 = 3.5, and a walk at 2 shows
  // 1.0.
  speedTXT->text = fmt::format("{:.1f}", (currentSpeed + (isRunning ? 3.f : 0.f)) / 2);
}

void RunnerPart::OnDisable() {
  hapticSource->Stop();
  isRunning = false;
  currentSpeed = 0;
  animSpeed = 1;
  // The follower is left at walking speed, since no update writes to it while this component is
  // disabled. It is first set in OnStart, hence the check.
  if (follower) follower->speed = minSpeed;
  startTut->Hide();
  CancelInvoke();
}

void RunnerPart::SetGait(bool walk, bool jogging) {
  // Sets the bools without the follower check in Animate, so the gait can be changed while she is
  // halted.
  for (const auto& animator : animators) {
    animator->SetBool("Walk", walk);
    animator->SetBool("Jogging", jogging);
  }
}

void RunnerPart::FinishStop() {
  for (const auto& animator : animators) animator->SetBool("Jogging", false);
}

}  // namespace vow
