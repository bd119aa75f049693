/*
 * Runs the groom's thanks as one timed routine, started with the scene, and then sends the first
 * couple off. With the 0.5 s delay, the waits add up to 0.5 + 2 + 3 + 3 + 2.5 + 0.2 = 11.2 s.
 */
#include "game/ceremony/special/WeddingSuperhero.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/ceremony/CoupleController.h"
#include "game/ceremony/WeddingPart.h"
#include "game/core/shapes/Staging.h"

namespace vow {

Routine WeddingSuperhero::ApproveTalk(float delay) {
  co_await Seconds(delay);
  superman->SetBool("ApproveTalk", true);
  co_await Say({}, talkBubbleApprove, {}, kApprove1Seconds);  // He holds "ApproveTalk" through all three.
  co_await Say({}, talkBubbleApprove2, {}, kApprove2Seconds);

  // The turn is not awaited: it takes the first second of the three below, while the gesture,
  // sound and haptics start at once.
  tween::Rotate(superman->GetObject(), judge->Euler(), 1);
  superman->SetTrigger("TransferPower");
  givePowerSource->Play();
  GetObject().Get<HapticSource>().Play();
  co_await Seconds(3);

  // Zero local angles turn him back to his parent's facing.
  tween::LocalRotate(superman->GetObject(), {}, 1);
  co_await Say({}, talkBubbleApprove3, {}, kApprove3Seconds);
  superman->SetBool("ApproveTalk", false);
  co_await Seconds(0.2f);
  At(mainController->couples, 0)->WalkTogether();
}

void WeddingSuperhero::CheckWiring(Wiring& wiring) const {
  wiring.Need(talkBubbleApprove, "talkBubbleApprove");
  wiring.Need(talkBubbleApprove2, "talkBubbleApprove2");
  wiring.Need(talkBubbleApprove3, "talkBubbleApprove3");
  wiring.Gesture(superman, "ApproveTalk");
  wiring.Gesture(superman, "TransferPower");
}

}  // namespace vow
