/*
 * Plays a date as timed steps of cameras, speech bubbles and animator flags. Opening ends by
 * showing the first question; each answer then plays her line and the reply, and either shows the
 * next question or ends the date. An ending shows its result and reloads the scene.
 */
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
  // Shrunk to nothing rather than hidden: this answer lies under the question, and Talk has to
  // keep running on it.
  GetObject().Parent()->SetLocalScale(0);
  StartRoutine(Talk());
}

// With talkAmount at 3 the exchange takes 1 + 3 + 1 + 3 = 8 seconds, and a next question follows
// one second later.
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
    // Waits until the next question is up, as this object runs the routine.
    GetObject().Hide();
    co_return;
  }

  co_await Seconds(kBetween);
  if (leaveTable) {
    personAnim->SetBool("Walk", true);
    co_await Seconds(kWalkAfter);
    // The walk takes 2.5 seconds but is not waited for: the result appears one second after it
    // starts, while the partner is still on the way.
    tween::Move(*person, tableLeavePos->Position(), kWalk).Ease(Ease::Linear);
    tween::Face(*person, tableLeavePos->Position(), kTurn);
  }
  co_await Seconds(kBetween);
  (badDate ? badDateUI : goodDateUI)->Show();
  co_await Seconds(kResult);
  LevelManager::instance->UseFade(kFade);
  co_await Seconds(kReloadAfter);
  // Starts the same scene afresh, so only what is in preferences carries over from this date.
  TheEngine().LoadScene(TheEngine().ActiveScene().Index());
}

// Wiring

void Tinder_StartDate::CheckWiring(Wiring& wiring) const {
  wiring.Need(talkBubble, "talkBubble");
  wiring.Gesture(anim, "Talk");
  wiring.Need(normalCam, "normalCam");
  wiring.Need(partnerCam, "partnerCam");
  wiring.Need(femaleCam, "femaleCam");
  wiring.Need(firstQuestion, "firstQuestion");
}

void Tinder_Conversation::CheckWiring(Wiring& wiring) const {
  wiring.Need(badDateUI, "badDateUI");
  wiring.Need(goodDateUI, "goodDateUI");
  wiring.Need(femaleCamera, "femaleCamera");
  wiring.Need(personCamera, "personCamera");
  wiring.Need(femaleTalkBubble, "femaleTalkBubble");
  wiring.Need(personTalkBubble, "personTalkBubble");
  wiring.Gesture(femaleAnim, femaleAnimName);
  wiring.Gesture(personAnim, personAnimName);
  // The walking parts are needed only for an answer that makes the partner leave; others may leave
  // them empty.
  if (leaveTable) {
    wiring.Gesture(personAnim, "Walk");
    wiring.Need(person, "person");
    wiring.Need(tableLeavePos, "tableLeavePos");
  }
  // Option shrinks the parent without a null check, so an answer must have one.
  wiring.Holds(GetObject().Parent() && GetObject().Parent()->TryGet<Tinder_ConversationParent>(),
               "an answer lies among its question's");
}

}  // namespace vow
