/*
 * Runs a timing game in which a marker sweeps between two ends and a tap is judged by its distance
 * from the middle. Green and yellow taps add points, quicken the sweep and play a dance move; a
 * red one fails. `press` holds the marker still and blocks further taps until the move's routine
 * clears it. The bar and the win are checked at the top of each update, so points from a tap show
 * on the next one.
 */
#include "game/minigames/action/first_dance/DanceLearnController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Image.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/shapes/LevelPointer.h"

namespace vow {
namespace {

/// Bar units from the end at which a leg is over.
constexpr float kArrived = 5;
/// Seconds without a tap before the hint comes back.
constexpr float kHintReturns = 5;

Vec2 Flat(Vec3 point) { return {point.x, point.y}; }

}  // namespace

// Both sides count alike. A marker exactly on either edge is yellow, since red needs more than
// `kRedEdge` and green less than `kGreenEdge`.
DanceLearnController::Zone DanceLearnController::ZoneAt(float x) {
  const float out = std::abs(x);
  if (out > kRedEdge) return Zone::Red;
  return out >= kGreenEdge ? Zone::Yellow : Zone::Green;
}

void DanceLearnController::OnStart() {
  canvas->Show();
  if (tutorial) hint_.Start({tutorial}, 0, kHintReturns);
}

void DanceLearnController::OnUpdate() {
  fillImage->fillAmount = Point / kWinningPoints;
  if (Point >= kWinningPoints && !finish) {
    canvas->Hide();
    finish = true;
    hint_.Stop();
    FinishMinigame(*this, true, kWinPanelSeconds);
    finishCam->Show();
  }
  if (finish) return;
  hint_.CountDown();

  // A press that begins on a button (the settings, the skip) is not a dance step.
  if (LevelPointer().down && !press) Tap();

  // The timer stops as well, so after a move the sweep goes on from where it stood.
  if (press) return;
  // `left` means coming from the left, on the way to `posright`. Zeroing the timer at the turn
  // makes the next leg start slowly.
  if (left) {
    timer += Time().delta;
    if (Sweep(*posright)) {
      left = false;
      right = true;
      timer = 0;
    }
  }
  if (right) {
    timer += Time().delta;
    if (Sweep(*posleft)) {
      left = true;
      right = false;
      timer = 0;
    }
  }
}

// Moves on from the current place, not from the leg's start, so the share applies to what is left.
// With 100 units to go, shares of 0.1 and then 0.2 move it by 10 and by 18. The result uses the
// distance before this step, so an arrival is noticed one call later.
bool DanceLearnController::Sweep(const Object& end) {
  const Vec2 from = Flat(PointPose->LocalPosition());
  const Vec2 to = Flat(end.LocalPosition());
  const Vec2 at = Lerp(from, to, Clamp01(timer / pointSpeed));
  PointPose->SetLocalPosition({at.x, at.y, 0});
  return glm::distance(from, to) < kArrived;
}

void DanceLearnController::Tap() {
  // Set before the routines start, as they are what clears it.
  press = true;
  hint_.Pressed();
  // The tap counts from the press alone, so the hint is told of the release at once.
  hint_.Released();
  switch (ZoneAt(PointPose->LocalPosition().x)) {
    case Zone::Red:
      red = true;
      React(redSound, haptic::kHeavy);
      StartRoutine(Fail());
      break;
    case Zone::Green:
      green = true;
      React(greenSound, haptic::kMedium);
      Quicken(kGreenQuickening);
      Point += kGreenPoints;
      StartRoutine(Turn());
      break;
    case Zone::Yellow:
      yellow = true;
      React(yellowSound, haptic::kLight);
      Quicken(kYellowQuickening);
      Point += kYellowPoints;
      StartRoutine(SideStep());
      break;
  }
}

// `pointSpeed` is the time over which a leg's share grows to 1, so a smaller value is a faster
// sweep.
void DanceLearnController::Quicken(float by) { pointSpeed = std::max(pointSpeed - by, kFastestSweep); }

void DanceLearnController::React(const AudioClip& sound, HapticClip buzz) {
  source->PlayOneShot(sound);
  hapticSource->clip = buzz;
  hapticSource->Play();
}

void DanceLearnController::TriggerBoth(std::string_view gesture) {
  for (const auto& dancer : {mainChar, womanAnim}) dancer->SetTrigger(gesture);
}

// Leaves `press` set, so the marker stays still and no later tap can score.
Routine DanceLearnController::Fail() {
  canvas->Hide();
  hint_.Stop();
  TriggerBoth("Fail");
  co_await Seconds(kFailSeconds);
  FinishMinigame(*this, false, kFailSeconds);
}

Routine DanceLearnController::Turn() {
  TriggerBoth("Turn");
  if (greenWord) greenWord->Show();
  co_await Seconds(kTurnSeconds);
  if (greenWord) greenWord->Hide();
  green = false;
  press = false;
}

Routine DanceLearnController::SideStep() {
  yellow = false;
  TriggerBoth(queRL == 0 ? "Left" : "Right");
  // Flips between 0 and 1, so yellow steps alternate, left after right.
  queRL = 1 - queRL;
  if (yellowWord) yellowWord->Show();
  co_await Seconds(kSideStepSeconds);
  if (yellowWord) yellowWord->Hide();
  press = false;
}

void DanceLearnController::CheckWiring(Wiring& wiring) const {
  for (const auto& dancer : {mainChar, womanAnim}) {
    for (const char* gesture : {"Turn", "Left", "Right", "Fail"}) wiring.Gesture(dancer, gesture);
  }
  wiring.Need(PointPose, "PointPose");
  wiring.Need(posleft, "posleft");
  wiring.Need(posright, "posright");
  wiring.Need(finishCam, "finishCam");
  wiring.Need(canvas, "canvas");
  wiring.Need(fillImage, "fillImage");
  wiring.Need(source, "source");
  wiring.Need(hapticSource, "hapticSource");
  if (posleft && posright) {
    wiring.Holds(std::abs(posleft->LocalPosition().x) > kRedEdge && std::abs(posright->LocalPosition().x) > kRedEdge,
                 "a sweep that reaches into both red ends");
  }
  // From below the floor, the first good tap would raise `pointSpeed` to it and slow the sweep.
  wiring.Holds(pointSpeed >= kFastestSweep, "a sweep no quicker than its floor");
}

}  // namespace vow
