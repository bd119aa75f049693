/*
 * Scripts the shady couple's scenes on top of CrookedWedding. Approval fails the day from either
 * panel, Excuses leads from the first panel to the second, and Refusal wins from there.
 */
#include "game/ceremony/special/ThiefWedding.h"

#include "engine/animation/Animator.h"
#include "game/core/flow/GameManager.h"

namespace vow {

Routine ThiefWedding::Entrance() { co_await Seconds(2.5f); }

Routine ThiefWedding::Approval(Ref<Object> panel) {
  // The caller names the panel: NarrativeUI1 for Approve100, NarrativeUI2 for Approve150.
  panel->Hide();
  manAnim->SetBool("Evil", true);
  womanAnim->SetBool("Evil", true);
  // Not awaited, so the 3 seconds below hold back his line.
  TalkSound(mafiaSource, evilLaugh);
  co_await Seconds(3);
  co_await Say(Groom(), manTalkBubble3, mafiaclip3, kLineSeconds);
  co_await BothLeave();
  GameManager::instance->Fail(1);
}

Routine ThiefWedding::Excuses() {
  NarrativeUI1->Hide();
  co_await Say(Groom(), manTalkBubble4, mafiaclip4, kLineSeconds);
  co_await Say(Bride(), womanTalkBubble, womanclip1, kLineSeconds);
  co_await Say(Groom(), manTalkBubble5, mafiaclip5, kLineSeconds);
  NarrativeUI2->Show();
}

Routine ThiefWedding::Refusal() {
  NarrativeUI2->Hide();
  womanAnim->SetTrigger("Cry");
  co_await Say(Groom("Done"), manTalkBubble6, womanclip2, kLineSeconds);
  co_await BothLeave();
  GameManager::instance->Win(1);
}

}  // namespace vow
