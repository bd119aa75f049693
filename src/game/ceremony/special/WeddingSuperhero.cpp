#include "game/ceremony/special/WeddingSuperhero.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/tween/Tween.h"
#include "game/ceremony/CoupleController.h"
#include "game/ceremony/WeddingPart.h"
#include "game/core/shapes/Staging.h"

namespace vow {

Routine WeddingSuperhero::ApproveTalk(float delay) {
  co_await Seconds(delay);
  superman->SetBool("ApproveTalk", true);
  co_await TalkLine(talkBubbleApprove).For(2);
  co_await TalkLine(talkBubbleApprove2).For(3);

  tween::Rotate(superman->GetObject(), judge->Euler(), 1);
  superman->SetTrigger("TransferPower");
  givePowerSource->Play();
  GetObject().Get<HapticSource>().Play();
  co_await Seconds(3);

  tween::LocalRotate(superman->GetObject(), {}, 1);
  co_await TalkLine(talkBubbleApprove3).For(2.5f);
  superman->SetBool("ApproveTalk", false);
  co_await Seconds(0.2f);
  At(mainController->couples, 0)->WalkTogether();
}

}  // namespace vow
