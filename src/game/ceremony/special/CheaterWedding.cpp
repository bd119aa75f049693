/*
 * Stages a wedding that is broken off by a photo, as one chain of timed steps. OnStart brings up
 * the photo button after two seconds; ShowPhoto then starts PhotoShow, which plays the officiant's
 * lines and camera cuts and passes on to BreakUp. That sends the pair away one after the other,
 * updates the standard hall's counts itself and calls its next couple.
 */
#include "game/ceremony/special/CheaterWedding.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/scene/Wiring.h"
#include "game/ceremony/CoupleController.h"
#include "game/ceremony/WeddingPart.h"
#include "game/core/shapes/Staging.h"

namespace vow {
namespace {

constexpr float kCalmBlendSeconds = 1.5f;
constexpr float kRevealBlendSeconds = 1;

}  // namespace

void CheaterWedding::OnStart() {
  camBrain->defaultBlendTime = kCalmBlendSeconds;
  StartRoutine(OpenUI());
}

Routine CheaterWedding::OpenUI() {
  co_await Seconds(2);
  photoUI->Show();
}

void CheaterWedding::ShowPhoto() {
  // Set before the routine switches any camera, so that the reveal cuts use the shorter blend.
  camBrain->defaultBlendTime = kRevealBlendSeconds;
  StartRoutine(PhotoShow());
}

Routine CheaterWedding::PhotoShow() {
  mainCharacterAnim->SetBool("PhotoIdle", true);
  mainCharacterAnim->SetBool("PhotoTalk", true);
  cameraJudge->Show();
  photo->Show();
  co_await Seconds(1.75f);
  TalkSound(sourceChar, clip1w);  // The voice leads its bubble.
  co_await Seconds(0.25f);
  // The voice is already playing, so this line is given neither a source nor a clip.
  co_await Say({mainCharacterAnim, {}, "PhotoTalk"}, talkBubble1, {}, kTalk1Seconds);

  cameraPhoto->Show();
  co_await Seconds(3);
  cameraPhoto->Hide();
  co_await Seconds(2);

  // The talking gesture is held past the line and ends only after the judge camera has been hidden
  // for half a second.
  co_await Say({mainCharacterAnim, sourceChar, "PhotoTalk"}, talkBubble2, clip2w, kTalk2Seconds, Hold::KeepTalking);
  cameraJudge->Hide();
  co_await Seconds(0.5f);
  mainCharacterAnim->SetBool("PhotoTalk", false);
  mainCharacterAnim->SetBool("PhotoIdle", false);
  photo->Hide();
  co_await Seconds(1.3f);
  co_await BreakUp();
}

Routine CheaterWedding::BreakUp() {
  const Ref<WeddingPart> hall = WeddingPart::instance;
  sourceMan->Play();
  man->SetTrigger("Cry");
  co_await Seconds(2);
  // The man and the woman are both fetched through the hall's current couple, so the index must
  // not move until she has set off too.
  hall->CurrentCouple().ManWalk();
  co_await Seconds(1);

  co_await Say({woman, sourceWoman}, talkBubble3, clipWoman, kWomanSeconds);
  camBrain->defaultBlendTime = kCalmBlendSeconds;
  hall->CurrentCouple().WomanWalk();
  co_await Seconds(1);

  ++hall->coupleNum;
  // Raised directly, not through FalseCount, so there is no stamp and `selfDecision` is not asked.
  // It has to precede MoveCouple, which may end the day: with one earlier mistake the count is 2,
  // and the day is lost.
  ++hall->falseCount;
  hall->MoveCouple();
}

void CheaterWedding::CheckWiring(Wiring& wiring) const {
  wiring.Need(talkBubble1, "talkBubble1");
  wiring.Line(talkBubble2, clip2w, kTalk2Seconds, "talkBubble2");
  wiring.Line(talkBubble3, clipWoman, kWomanSeconds, "talkBubble3");
  wiring.Need(sourceChar, "sourceChar");
  wiring.Need(sourceWoman, "sourceWoman");
  wiring.Need(photo, "photo");
  wiring.Gesture(mainCharacterAnim, "PhotoTalk");
  wiring.Gesture(mainCharacterAnim, "PhotoIdle");
  wiring.Gesture(woman, "Talk");
  wiring.Gesture(man, "Cry");
}

}  // namespace vow
