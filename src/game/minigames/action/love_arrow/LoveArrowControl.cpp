/*
 * Runs the game from the cupid's intro to the win: ManStartAndWalk leads to MinigameOpen, whose
 * minigameOpen flag lets OnUpdate take input. A hold draws newArrow, a release starts ShootArrow,
 * and the shoot flag it sets makes OnUpdate launch. The arrows themselves add those they strike to
 * loveChars; at two, OnUpdate closes the game and CharsMove walks a pair together.
 */
#include "game/minigames/action/love_arrow/LoveArrowControl.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/action/love_arrow/Arrow.h"
#include "game/minigames/action/love_arrow/ArrowChars.h"
#include "game/minigames/action/love_arrow/CameraController.h"

namespace vow {

Routine LoveArrowControl::ManStartAndWalk() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(0.5f);
  co_await WalkIn(man, manAnim, walkPose->Position(), kWalkSeconds, kWalkSeconds - 0.5f);
  const Speaker cupid{manAnim, source};
  co_await Say(cupid, talkBubble, clip1, kTalk1Seconds);
  // Freed from its parent, so that the tweens alone carry the bow. They take 2.5 s and 1 s, side
  // by side, and are over within the 3 s wait.
  arrowSend->SetParent(nullptr);
  arrowSend->Show();
  co_await Seconds(2);
  tween::Move(*arrowSend, arrowSendPose->Position(), 2.5f);
  tween::Rotate(*arrowSend, arrowSendPose->LocalEuler(), 1);
  co_await Seconds(3);
  co_await Say(cupid, talkBubble2, clip2, kTalk2Seconds);
  HelpHim();
}

void LoveArrowControl::HelpHim() {
  GameManager::instance->SpeedTimeEnd();
  StartRoutine(MinigameOpen());
}

Routine LoveArrowControl::MinigameOpen() {
  co_await FadeSwap(kFadeSeconds, 0.5f);
  minigameCam->Show();
  minigame->Show();
  co_await Seconds(2);
  weddingSaloon->Hide();
  // OnUpdate ignores the pointer until this is set, so no arrow can be drawn during the fade or
  // the wait.
  minigameOpen = true;
  ShowAll({floatingJoystick, aim, tutorial});
}

void LoveArrowControl::OnUpdate() {
  if (!minigameOpen) return;
  // The thumb on the stick draws the bow as it aims; a press on a button does not.
  const PointerState pointer = Pointer();
  // Judged once, as the press begins, and kept until release: a thumb that started on a button
  // does not draw, however far it slides.
  if (pointer.down) pressCounts_ = PressIsPlay(pointer);
  if (pointer.held && pressCounts_ && !shoot && !cd) {
    tutorial->Hide();
    bowAnim->SetBool("Throw", false);
    bowAnim->SetBool("Pull", true);
    // One arrow a draw, though this runs on every frame of the hold. Kinematic, it stays at
    // startTransform and turns with the bow instead of falling.
    if (!newArrow) {
      newArrow = Instantiate(arrowTemplate, startTransform.Get());
      newArrow->SetLocalPosition({});
      newArrow->SetLocalEuler({});
      newArrow->Get<Rigidbody>().isKinematic = true;
    }
  }
  // The exchange clears the press on every release, even one during the cooldown that shoots
  // nothing.
  if (pointer.up && std::exchange(pressCounts_, false) && !cd && !shoot) {
    bowAnim->SetBool("Pull", false);
    bowAnim->SetBool("Throw", true);
    StartRoutine(ShootArrow());
  }
  if (shoot && newArrow) Launch();
  if (loveChars.size() >= 2) {
    // Cleared first, so that the pairing starts just once, however many more arrows land.
    minigameOpen = false;
    FindClosestObjects();
  }
}

// Lets the drawn arrow go. It must leave the bow first, or the aim would still carry it, and stop
// being kinematic before the impulses, which would not move it otherwise. Emptying newArrow lets a
// later hold draw another.
void LoveArrowControl::Launch() {
  Object& flying = *newArrow;
  flying.SetParent(nullptr);
  auto& body = flying.Get<Rigidbody>();
  body.isKinematic = false;
  body.mass = 0.1f;
  body.drag = 0.1f;
  body.angularDrag = 0.05f;
  body.continuous = true;  // Nearly two metres a physics step.
  body.AddImpulse(flying.Right() * shootForce);
  body.AddAngularImpulse(flying.Right() * rotationForce);
  flying.Get<Arrow>().Fly();
  shoot = false;
  newArrow = nullptr;
}

Routine LoveArrowControl::ShootArrow() {
  co_await Seconds(0.05f);
  arrowShootSFX->Play();
  hapticSource->Play();
  if (!newArrow) co_return;
  if (auto* sound = newArrow->TryGet<AudioSource>()) sound->Play();
  // shoot falls as soon as the arrow is launched, but cd holds off the next draw for the whole
  // cooldown.
  cd = true;
  shoot = true;
  co_await Seconds(kCooldownSeconds);
  cd = false;
}

// Fills the right spot first, then the left from whoever remains, so nobody gets both. If A is 1
// from the right and 2 from the left, and B is 5 and 6, A goes right and B left, though A is
// nearer to both. Needs two people in loveChars; a tie keeps the one struck first.
void LoveArrowControl::FindClosestObjects() {
  const auto nearest = [&](const Object& to, const Object* besides) {
    Ref<Object> best;
    float bestDistance = 0;
    for (const Ref<Object>& person : loveChars) {
      if (person.Get() == besides) continue;
      const float distance = glm::distance(person->Position(), to.Position());
      if (!best || distance < bestDistance) {
        best = person;
        bestDistance = distance;
      }
    }
    return best;
  };
  closestToRightPose = nearest(*rightPose, nullptr);
  closestToLeftPose = nearest(*leftPose, closestToRightPose.Get());
  StartRoutine(CharsMove());
}

Routine LoveArrowControl::CharsMove() {
  control->SetEnabled(false);
  minigameCam->Hide();
  camPos->Show();
  arrow->Hide();
  ArrowChars& one = closestToRightPose->Get<ArrowChars>();
  ArrowChars& other = closestToLeftPose->Get<ArrowChars>();
  for (auto [person, spot] : {std::pair{&one, rightPose}, {&other, leftPose}}) {
    tween::Move(person->GetObject(), spot->Position(), kPairWalkSeconds);
    person->LookPose = spot;
    person->Walk();
  }
  co_await Seconds(kPairWalkSeconds);
  for (auto [person, partner] : {std::pair{&one, &other}, {&other, &one}}) {
    person->WalkStop();
    person->FallInLove();
    // Let go before Face: while LookPose is set, ArrowChars turns its object to it every frame and
    // would undo the tween.
    person->LookPose = nullptr;
    tween::Face(person->GetObject(), partner->GetObject().Position(), 1.5f);
  }
  HideAll({aim, floatingJoystick});
  FinishMinigame(*this, true, kWinPanelSeconds);
}

void LoveArrowControl::CheckWiring(Wiring& wiring) const {
  wiring.Line(talkBubble, clip1, kTalk1Seconds, "talkBubble");
  wiring.Line(talkBubble2, clip2, kTalk2Seconds, "talkBubble2");
  for (const char* gesture : {"Walk", "Talk"}) wiring.Gesture(manAnim, gesture);
  for (const char* gesture : {"Pull", "Throw"}) wiring.Gesture(bowAnim, gesture);
  for (const auto& [link, name] : {std::pair{man, "man"},
                                   {walkPose, "walkPose"},
                                   {arrowSend, "arrowSend"},
                                   {arrowSendPose, "arrowSendPose"},
                                   {weddingSaloon, "weddingSaloon"},
                                   {minigame, "minigame"},
                                   {minigameCam, "minigameCam"},
                                   {floatingJoystick, "floatingJoystick"},
                                   {aim, "aim"},
                                   {tutorial, "tutorial"},
                                   {arrow, "arrow"},
                                   {startTransform, "startTransform"},
                                   {camPos, "camPos"},
                                   {rightPose, "rightPose"},
                                   {leftPose, "leftPose"}}) {
    wiring.Need(link, name);
  }
  wiring.Need(control, "control");
  wiring.Need(arrowShootSFX, "arrowShootSFX");
  wiring.Need(hapticSource, "hapticSource");
  wiring.Holds(bool(arrowTemplate), "an arrow to draw");
}

}  // namespace vow
