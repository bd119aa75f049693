#include "game/ceremony/special/ThiefWedding.h"

#include "engine/animation/Animator.h"
#include "game/core/flow/GameManager.h"

namespace vow {

Routine ThiefWedding::Entrance() { co_await Seconds(2.5f); }

Routine ThiefWedding::Approval(Ref<Object> panel) {
  panel->Hide();
  manAnim->SetBool("Evil", true);
  womanAnim->SetBool("Evil", true);
  TalkSound(mafiaSource, evilLaugh);
  co_await Seconds(3);
  co_await GroomLine(manTalkBubble3, mafiaclip3).For(kLineSeconds);
  co_await BothLeave();
  GameManager::instance->Fail(1);
}

Routine ThiefWedding::Excuses() {
  NarrativeUI1->Hide();
  co_await GroomLine(manTalkBubble4, mafiaclip4).For(kLineSeconds);
  co_await BrideLine(womanTalkBubble, womanclip1).For(kLineSeconds);
  co_await GroomLine(manTalkBubble5, mafiaclip5).For(kLineSeconds);
  NarrativeUI2->Show();
}

Routine ThiefWedding::Refusal() {
  NarrativeUI2->Hide();
  womanAnim->SetTrigger("Cry");
  co_await GroomLine(manTalkBubble6, womanclip2, "Done").For(kLineSeconds);
  co_await BothLeave();
  GameManager::instance->Win(1);
}

}  // namespace vow
