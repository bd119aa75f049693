/*
 * Runs the garden walk from its opening shots to a win or a loss, and holds two small position
 * followers. StartEvent launches a timed sequence that ends by raising `isGameStart`; from then on
 * an update takes one step of the inherited walk and passes its state to the bride. A catch
 * arrives through that step, the goal as a trigger, and both go through Stop, whose `Finish` shuts
 * out later ones.
 */
#include "game/minigames/action/stealth_escape/EscapeCharacterController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Facing.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Joystick.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/shapes/Names.h"
#include "game/core/shapes/Staging.h"

namespace vow {

void EscapeCharacterController::StartEvent() {
  if (started_.Take()) StartRoutine(StartSequence());
}

Routine EscapeCharacterController::StartSequence() {
  co_await Seconds(kSettleSeconds);
  camEx->Show();
  co_await Seconds(kToHimSeconds);
  exBFAnim->SetTrigger("HandWave");
  talkUI->Show();
  TalkSound(source, clip1);
  co_await Seconds(kCallSeconds);
  talkUI->Hide();
  minigameCam->Show();
  camEx->Hide();
  co_await Seconds(kBackSeconds);
  tutorial->Show();
  // About 7.5 seconds after StartEvent (3 + 1.5 + 2 + 1). Until then updates return early and the
  // goal's trigger is ignored.
  isGameStart = true;
  joystick->GetObject().Show();
}

void EscapeCharacterController::OnUpdate() {
  if (!isGameStart || Finish) return;
  const bool wasMoving = isMoving;
  Step();
  // A catch inside Step has already run Caught, and so Stop.
  if (Finish) return;
  if (isMoving) {
    tutorial->Hide();
    // She turns after the officiant, a little more slowly.
    TurnToward(*bride, charMesh->Forward(), kBrideTurnDegreesPerSecond * Time().delta);
  }
  if (isMoving != wasMoving) animBride->SetBool("Walk", isMoving);
}

// Clears the bride's walk itself, because OnUpdate returns early once `Finish` is up and would not
// pass the change on.
void EscapeCharacterController::Stop() {
  StopWalking();
  animBride->SetBool("Walk", false);
  cam2->Show();
}

void EscapeCharacterController::Caught() {
  Stop();
  anim->SetTrigger("Cry");
  animBride->SetTrigger("Cry");
  FinishMinigame(*this, false, kEndSeconds);
}

void EscapeCharacterController::OnTriggerEnter(Collider& other) {
  // Once caught, she is stopped short of the way out.
  if (!other.HasTag(kFinishTag) || Finish || !isGameStart) return;
  Stop();
  for (const Ref<Animator>& happy : {anim, animBride, exBFAnim}) happy->SetTrigger("Happy");
  FinishMinigame(*this, true, kEndSeconds);
}

void EscapeCharacterController::CheckWiring(Wiring& wiring) const {
  EscapeWalker::CheckWiring(wiring);
  wiring.Need(bride, "bride");
  wiring.Need(camEx, "camEx");
  wiring.Need(minigameCam, "minigameCam");
  wiring.Line(talkUI, clip1, kCallSeconds, "talkUI");
  for (const char* gesture : {"Cry", "Happy"}) wiring.Gesture(anim, gesture);
  for (const char* gesture : {"Walk", "Cry", "Happy"}) wiring.Gesture(animBride, gesture);
  for (const char* gesture : {"HandWave", "Happy"}) wiring.Gesture(exBFAnim, gesture);
}

void EscapeBrideFollow::OnUpdate() { GetObject().SetPosition(target->Position() + offset_); }

// Both begin on the target, so the first update puts the object there, wherever the scene had it.
void EscapeFollowBride::OnStart() { previousPosition_ = delayedPosition_ = target->Position(); }

void EscapeFollowBride::OnUpdate() {
  // No lag at all is the rigid follow, which also spares a 0 / 0 in a frame with no time.
  const float share = delay <= 0 ? 1 : std::clamp(Time().delta / delay, 0.f, 1.f);
  // With `delay` 1 and a frame of 0.02 seconds, 2 percent of the gap closes; the clamp keeps a
  // frame longer than `delay` from overshooting.
  delayedPosition_ += (previousPosition_ - delayedPosition_) * share;
  GetObject().SetPosition(delayedPosition_);
  previousPosition_ = target->Position();
}

}  // namespace vow
