/*
 * Plays a couple's reactions as timed routines: sound and animation triggers, a wait, then a walk
 * to an exit. The sequences for both partners finish through NextCouple, which asks WeddingPart to
 * move its queue; those for one partner stop at the walk. Nothing here judges the couple or counts
 * verdicts.
 */
#include "game/ceremony/CoupleController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/ceremony/CoupleEvent.h"
#include "game/ceremony/WeddingPart.h"
#include "game/core/shapes/Staging.h"

namespace vow {
namespace {

constexpr float kCrySeconds = 2.5f;
constexpr float kManWalkSeconds = 2;
constexpr float kWomanWalkSeconds = 3;

}  // namespace

void CoupleController::OnCreate() { coupleEvent = GetObject().TryGet<CoupleEvent>(); }

void CoupleController::SetWalking(bool walking) {
  // Either animator may be unset here; the reactions below need theirs.
  if (ManAnimator) ManAnimator->SetBool("Walk", walking);
  if (WomanAnimator) WomanAnimator->SetBool("Walk", walking);
}

Routine CoupleController::Stride(float seconds) {
  SetWalking(true);
  co_await Seconds(seconds);
  SetWalking(false);
}

// The couple starts to leave after about 0.1 + 0.2 + 4.5 = 4.8 s, and the next is asked for 1.2 s
// later, at about 6 s.
Routine CoupleController::Kiss() {
  co_await Seconds(0.1f);
  WomanAnimator->SetTrigger("Kiss");
  ManAnimator->SetTrigger("Kiss");
  co_await Seconds(0.2f);
  TalkSound(sourceWoman, womanKiss);
  co_await Seconds(4.5f);
  co_await LeaveTogether();
}

Routine CoupleController::Rejoice() {
  TalkSound(sourceWoman, womanHappy);
  TalkSound(sourceMan, manHappy);
  WomanAnimator->SetTrigger("Happy");
  ManAnimator->SetTrigger("Happy");
  co_await Seconds(2);
  WalkSeperate();
}

Routine CoupleController::Cry() {
  TalkSound(sourceWoman, womanCry);
  WomanAnimator->SetTrigger("Cry");
  ManAnimator->SetTrigger("Cry");
  co_await Seconds(kCrySeconds);
  WalkSeperate();
}

Routine CoupleController::ManCries() {
  TalkSound(sourceMan, manCry);
  ManAnimator->SetTrigger("Cry");
  co_await Seconds(kCrySeconds);
  ManWalk();
}

Routine CoupleController::WomanCries() {
  TalkSound(sourceWoman, womanCry);
  WomanAnimator->SetTrigger("Cry");
  co_await Seconds(kCrySeconds);
  WomanWalk();
}

void CoupleController::ManWalk() { WalkOut(*Man, *ManAnimator, *rightTransform, kManWalkSeconds); }

void CoupleController::WomanWalk() { WalkOut(*Woman, *WomanAnimator, *leftTransform, kWomanWalkSeconds); }

Routine CoupleController::LeaveTogether() {
  ManWalk();
  co_await Seconds(0.2f);
  // She takes the man's exit here, not her own as in WomanWalk, and sets off 0.2 s behind him.
  WalkOut(*Woman, *WomanAnimator, *rightTransform, kWomanWalkSeconds);
  co_await NextCouple(1);
}

void CoupleController::WalkSeperate() {
  ManWalk();
  WomanWalk();
  // The delay runs from the start of the walks, so the next couple is called while these two may
  // still be walking.
  StartRoutine(NextCouple(1));
}

Routine CoupleController::NextCouple(float delay) {
  co_await Seconds(delay);
  // With no WeddingPart the request is dropped, and the hall must move its queue by other means.
  if (WeddingPart::instance) WeddingPart::instance->MoveCouple();
}

}  // namespace vow
