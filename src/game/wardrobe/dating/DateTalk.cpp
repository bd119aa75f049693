#include "game/wardrobe/dating/DateTalk.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/LevelManager.h"

namespace vow {

Routine Tinder_StartDate::Opening() {
  co_await Seconds(kSettle);
  normalCam->Hide();
  partnerCam->Show();
  co_await Seconds(kCut);
  talkBubble->Show();
  anim->SetBool("Talk", true);
  co_await Seconds(kOpeningLine);
  talkBubble->Hide();
  anim->SetBool("Talk", false);
  partnerCam->Hide();
  femaleCam->Show();
  co_await Seconds(kCut);
  firstQuestion->Show();
}

void Tinder_Conversation::Option() {
  if (!chosen_.Take()) return;
  GetObject().Parent()->SetLocalScale(0);
  StartRoutine(Talk());
}

Routine Tinder_Conversation::Talk() {
  co_await Seconds(kBefore);
  femaleAnim->SetBool(femaleAnimName, true);
  femaleTalkBubble->Show();
  co_await Seconds(talkAmount);
  femaleAnim->SetBool(femaleAnimName, false);
  femaleTalkBubble->Hide();
  femaleCamera->Hide();
  personCamera->Show();
  co_await Seconds(kBetween);
  personAnim->SetBool(personAnimName, true);
  personTalkBubble->Show();
  co_await Seconds(talkAmount);
  personAnim->SetBool(personAnimName, false);
  personTalkBubble->Hide();

  if (nextQuestion) {
    femaleCamera->Show();
    personCamera->Hide();
    co_await Seconds(kBetween);
    nextQuestion->Show();
    GetObject().Hide();
    co_return;
  }

  co_await Seconds(kBetween);
  if (leaveTable) {
    personAnim->SetBool("Walk", true);
    co_await Seconds(kWalkAfter);
    tween::Move(*person, tableLeavePos->Position(), kWalk).Ease(Ease::Linear);
    tween::Face(*person, tableLeavePos->Position(), kTurn);
  }
  co_await Seconds(kBetween);
  (badDate ? badDateUI : goodDateUI)->Show();
  co_await Seconds(kResult);
  LevelManager::instance->UseFade(kFade);
  co_await Seconds(kReloadAfter);
  TheEngine().LoadScene(TheEngine().ActiveScene().Index());
}

}  // namespace vow
