/*
 * Puts two couples in turn before the sphere to be judged. MoveCouple brings the current couple
 * up, a tap on the sphere starts its reading, and Judge scores the player's answer and picks a
 * reaction; Kiss, Happy and Cry end in NextCouple, which goes back to MoveCouple. `coupleNum` is
 * the index these steps share, while `movedFor_`, `sphereSelectable`, `reading_` and `judged_`
 * keep a step from repeating for the same couple.
 */
#include "game/minigames/investigation/horoscope/HoroscopeCoupleController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/ceremony/CoupleController.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/core/shapes/Names.h"
#include "game/core/shapes/PointedAt.h"
#include "game/core/shapes/Staging.h"

namespace vow {
namespace {

/// The decision stamps' own time, which each verdict waits out.
constexpr float kEffectSeconds = 2;

}  // namespace

void HoroscopeCoupleController::OnStart() {
  hapticSource = GetObject().TryGet<HapticSource>();
  MoveCoupleWithDelay(1);
  if (runnerPart) runnerPart->Hide();
}

void HoroscopeCoupleController::MoveCouple() {
  // The wedding's intro starts the queue as it enables this, and this start asks again a second later.
  if (movedFor_ == coupleNum || LevelIsOver()) return;
  movedFor_ = coupleNum;
  // Failing is tested before winning: if the second verdict brings the errors to the limit,
  // `coupleNum` is already 2 and the next test would win the game.
  if (falseCount >= kWrongToFail) {
    FinishMinigame(*this, false, 0);
    return;
  }
  if (coupleNum > 1) {
    FinishMinigame(*this, true, 0);
    return;
  }
  // Both couples walk at first, the second to the waiting place at index 1; on its own turn it
  // goes on to the front place at index 0.
  if (coupleNum == 0) {
    for (int index = 0; index < 2; ++index) {
      tween::Move(couples[index]->GetObject(), couplesTransform[index]->Position(), kMoveSeconds);
      couples[index]->WalkCouple(kStrideSeconds);
    }
  } else {
    tween::Move(couples[1]->GetObject(), couplesTransform[0]->Position(), kMoveSeconds);
    couples[1]->WalkCouple(kStrideSeconds);
  }
  StartRoutine(ReadySphere());
}

Routine HoroscopeCoupleController::ReadySphere() {
  co_await Seconds(kReadySeconds);
  sphereSelectable = true;
  tutorial->Show();
}

void HoroscopeCoupleController::OnUpdate() {
  if (!sphereSelectable || !LevelPointer().down || LevelIsOver() || !PointedAt(kSphereTag)) return;
  // Closed before the routine starts, so a second tap cannot start another reading.
  sphereSelectable = false;
  tutorial->Hide();
  StartRoutine(SphereRoutine());
}

Routine HoroscopeCoupleController::SphereRoutine() {
  if (hapticSource) hapticSource->Play();
  source->Play();
  co_await NextFrame();
  tween::Spin(*sphereRotate, {0, 360, 0}, kSpinSeconds);
  co_await Seconds(kReadingAfter);
  sphereUI[coupleNum]->Show();
  co_await Seconds(kButtonsAfter);
  judgementUI->Show();
  // Opened last: until the buttons are up, Judge turns answers away.
  reading_ = true;
}

void HoroscopeCoupleController::Judge(bool approved) {
  // One verdict for each of the two couples, and none once the day is over.
  if (!reading_ || coupleNum > 1 || judged_ == coupleNum || LevelIsOver()) return;
  reading_ = false;
  judged_ = coupleNum;
  sphereUI[coupleNum]->Hide();
  judgementUI->Hide();
  // Score and reaction are separate. Approving a couple whose `coupleApprove` is false adds an
  // error, yet they still get the kiss; rejecting that couple is right and leaves them happy,
  // while rejecting one that should be approved makes them cry.
  const bool right = approved == coupleApprove[coupleNum];
  if (right) {
    TruePoint();
  } else {
    ++falseCount;
    FalsePoint();
  }
  if (approved) {
    KissCouple();
  } else if (right) {
    HappyCouple();
  } else {
    CryCouple();
  }
}

Routine HoroscopeCoupleController::TrueEffect() {
  GameManager::instance->TrueDecisionEffect();
  co_await Seconds(kEffectSeconds);
}

Routine HoroscopeCoupleController::FalseEffect() {
  GameManager::instance->FalseDecisionEffect();
  co_await Seconds(kEffectSeconds);
}

Routine HoroscopeCoupleController::Kiss() {
  CoupleController& couple = *couples[coupleNum];
  couple.sourceWoman->clip = couple.womanKiss;
  co_await Seconds(0.1f);
  couple.WomanAnimator->SetTrigger("Kiss");
  couple.ManAnimator->SetTrigger("Kiss");
  co_await Seconds(0.2f);
  couple.sourceWoman->Play();
  co_await Seconds(kKissSeconds);
  couple.WalkTogether();
  NextCouple();
}

Routine HoroscopeCoupleController::Happy() {
  CoupleController& couple = *couples[coupleNum];
  TalkSound(couple.sourceWoman, couple.womanHappy);
  TalkSound(couple.sourceMan, couple.manHappy);
  couple.WomanAnimator->SetTrigger("Happy");
  couple.ManAnimator->SetTrigger("Happy");
  co_await Seconds(kHappySeconds);
  couple.WalkSeperate();
  NextCouple();
}

Routine HoroscopeCoupleController::Cry() {
  CoupleController& couple = *couples[coupleNum];
  TalkSound(couple.sourceWoman, couple.womanCry);
  couple.WomanAnimator->SetTrigger("Cry");
  couple.ManAnimator->SetTrigger("Cry");
  co_await Seconds(kCrySeconds);
  couple.WalkSeperate();
  NextCouple();
}

void HoroscopeCoupleController::NextCouple() {
  // The index must rise before the call, or `movedFor_` would take it for a repeat. From 0 it
  // becomes 1 and the second couple comes up; from 1 it becomes 2 and the game ends.
  ++coupleNum;
  MoveCouple();
}

void HoroscopeCoupleController::CheckWiring(Wiring& wiring) const {
  for (int index = 0; index < 2; ++index) {
    wiring.Need(couples[index], "couples");
    wiring.Need(couplesTransform[index], "couplesTransform");
    wiring.Need(sphereUI[index], "sphereUI");
    // An empty link is already reported above, and reading its animators would go through null.
    if (!couples[index]) continue;
    for (const char* gesture : {"Walk", "Kiss", "Happy", "Cry"}) {
      wiring.Gesture(couples[index]->WomanAnimator, gesture);
      wiring.Gesture(couples[index]->ManAnimator, gesture);
    }
    // Kiss uses the woman's source directly, so it is required; the man's is only passed to
    // TalkSound.
    wiring.Need(couples[index]->sourceWoman, "couples' sourceWoman");
  }
  wiring.Need(sphereRotate, "sphereRotate");
  wiring.Need(judgementUI, "judgementUI");
  wiring.Need(tutorial, "tutorial");
  wiring.Need(source, "source");
}

}  // namespace vow
