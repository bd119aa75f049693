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
  co_await GroomLine(manTalkBubble3, mafiaclip3).For(kLineSeconds);
  NarrativeUI2->Show();
}

Routine MafiaLevelController::Plea() {
  NarrativeUI1->Hide();
  co_await BrideLine(womanTalkBubbleRescue, womanclip1).For(kLineSeconds);
  co_await GroomLine(manTalkBubble4, mafiaclip4).For(kLineSeconds);
  NarrativeUI2->Show();
}

Routine MafiaLevelController::Rescue() {
  NarrativeUI2->Hide();
  co_await GroomLine(manTalkBubble5, mafiaclip5, "Done").For(4.3f);
  GroomLeaves();
  co_await Seconds(1);
  co_await BrideLine(womanTalkBubbleThanks, womanclip2).For(kLineSeconds);
  GameManager::instance->Win(1);
}

Routine MafiaLevelController::GiveIn() {
  NarrativeUI2->Hide();
  manAnim->SetTrigger("Evil");
  womanAnim->SetTrigger("Cry");
  TalkSound(mafiaSource, mafiaClipEvilLaugh);
  co_await Seconds(4);
  co_await BothLeave();
  GameManager::instance->Fail(1);
}

}  // namespace vow
