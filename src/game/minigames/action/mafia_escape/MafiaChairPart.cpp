/*
 * Turns the pace of tapping into animationSpeed: each tap raises it in Rock, a pause lets Rest
 * drop it back, and at kBreakingSpeed Break ends the stage. Both animators and the meter follow
 * that one value. HandOver then swaps the scene and enables screw.
 */
#include "game/minigames/action/mafia_escape/MafiaChairPart.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/action/mafia_escape/EscapeMafia_Screw.h"

namespace vow {
namespace {

constexpr float kRestingSpeed = 1;
constexpr float kBreakingSpeed = 2.5f;
constexpr float kSpeedPerTap = 0.2f;
constexpr float kLongestPause = 0.75f;  ///< Seconds between taps.
constexpr float kMeterCatchUp = 0.1f;   ///< The share of the gap closed in a frame.

}  // namespace

void MafiaChairPart::OnStart() {
  hapticSource = GetObject().Get<HapticSource>();
  progressBar->GetObject().Parent()->Show();
  hint_.Start({tutorial}, 0, kLongestPause);
}

void MafiaChairPart::OnUpdate() {
  // Behind a panel that stops time, no pause would ever end the creaking.
  if (Time().delta == 0) return Hush();
  hint_.CountDown();

  // Runs from 0 at rest to 1 at breaking: a speed of 1.6 gives 0.6 / 1.5 = 0.4, and an empty meter
  // moves to 0.04 in its first frame.
  const float strain = (animationSpeed - kRestingSpeed) / (kBreakingSpeed - kRestingSpeed);
  progressBar->fillAmount = Lerp(progressBar->fillAmount, strain, kMeterCatchUp);
  resetTime += Time().delta;
  for (const auto& animator : {animChar, animChair}) animator->SetFloat("AnimationSpeed", animationSpeed);

  // The tap is tested first, so one that comes on the very frame the pause runs out still counts.
  if (LevelPointer().down && canSwing) {
    Rock();
  } else if (resetTime >= kLongestPause) {
    Rest();
  }
  // canSwing keeps this to one break, since the speed stays high until Rest. From rest it takes
  // eight taps, 1 + 8 * 0.2 = 2.6, as seven reach only 2.4.
  if (animationSpeed >= kBreakingSpeed && canSwing) Break();
}

void MafiaChairPart::Rock() {
  hapticSource->Play();
  // The hint is back when the chair has come to rest.
  hint_.Pressed();
  hint_.Released();
  if (!source->IsPlaying()) source->Play();
  for (const auto& animator : {animChar, animChair}) animator->SetBool("Swing", true);
  resetTime = 0;
  animationSpeed += kSpeedPerTap;
}

void MafiaChairPart::Rest() {
  Hush();
  animationSpeed = kRestingSpeed;
  for (const auto& animator : {animChar, animChair}) animator->SetBool("Swing", false);
}

void MafiaChairPart::Break() {
  // The tap that broke the chair has just set the buzz going again in Rock.
  Hush();
  hint_.Stop();
  canSwing = false;
  StartRoutine(HandOver());
  chairCharacter->SetParent(nullptr);
  for (const auto& animator : {animChar, animChair}) animator->SetTrigger("Escape");
}

void MafiaChairPart::Hush() {
  hapticSource->Stop();
  source->Stop();
}

Routine MafiaChairPart::HandOver() {
  progressBar->GetObject().Parent()->Hide();
  co_await Seconds(3);
  co_await FadeSwap(3, 1);
  chairCharacter->Hide();
  fightCharacter->Show();
  fightCamera->Show();
  mafia2->Hide();
  if (screw) screw->SetEnabled(true);
  if (screwdriver) screwdriver->Show();
  SetEnabled(false);
}

}  // namespace vow
