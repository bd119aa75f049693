/*
 * Scripts the mafia couple's scenes on top of CrookedWedding. Warning and Plea answer the first
 * panel and both end by showing the second, so the story joins up again there; Rescue then wins
 * the day and GiveIn fails it.
 */
#include "game/ceremony/special/MafiaLevelController.h"

#include "engine/animation/Animator.h"
#include "game/core/flow/GameManager.h"

namespace vow {

Routine MafiaLevelController::Entrance() {
  co_await Seconds(2.5f);
  womanAnim->SetBool("Walk", false);
  manAnim->SetBool("Walk", false);
  co_await Seconds(1);
}

Routine MafiaLevelController::Warning() {
  NarrativeUI1->Hide();
  co_await Say(Groom(), manTalkBubble3, mafiaclip3, kLineSeconds);
  NarrativeUI2->Show();
}

Routine MafiaLevelController::Plea() {
  NarrativeUI1->Hide();
  co_await Say(Bride(), womanTalkBubbleRescue, womanclip1, kLineSeconds);
  co_await Say(Groom(), manTalkBubble4, mafiaclip4, kLineSeconds);
  NarrativeUI2->Show();
}

Routine MafiaLevelController::Rescue() {
  NarrativeUI2->Hide();
  co_await Say(Groom("Done"), manTalkBubble5, mafiaclip5, kThreatSeconds);
  // Not awaited: the bride's thanks follow a second later, whether or not he has gone.
  GroomLeaves();
  co_await Seconds(1);
  co_await Say(Bride(), womanTalkBubbleThanks, womanclip2, kLineSeconds);
  GameManager::instance->Win(1);
}

Routine MafiaLevelController::GiveIn() {
  NarrativeUI2->Hide();
  manAnim->SetTrigger("Evil");
  womanAnim->SetTrigger("Cry");
  // The laugh isn't awaited either, so the 4 seconds below are what keep the couple in place
  // before they leave.
  TalkSound(mafiaSource, mafiaClipEvilLaugh);
  co_await Seconds(4);
  co_await BothLeave();
  GameManager::instance->Fail(1);
}

}  // namespace vow
