#pragma once

#include "game/ceremony/special/CrookedWedding.h"

namespace vow {

/// The shady groom's wedding. Taking either of his offers fails; seeing through him and then refusing wins.
/// `womanclip1` is the bride's line, but `womanclip2` is the groom's last.
class ThiefWedding : public CrookedWedding {
 public:
  AudioClip evilLaugh;
  Ref<Object> manTalkBubble6, womanTalkBubble;

  // On NarrativeUI1.
  void Approve100() { StartRoutine(Approval(NarrativeUI1)); }
  void LookLikeThief() { StartRoutine(Excuses()); }
  // On NarrativeUI2.
  void Approve150() { StartRoutine(Approval(NarrativeUI2)); }
  void Reject() { StartRoutine(Refusal()); }

 private:
  Routine Entrance() override;
  Routine Approval(Ref<Object> panel);
  Routine Excuses();
  Routine Refusal();
};

}  // namespace vow
