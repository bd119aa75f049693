#pragma once

#include "game/ceremony/special/CrookedWedding.h"

namespace vow {

/// The mafia wedding. The first choice only changes what is said; at the second, rescuing the bride wins.
/// `womanclip1` is her plea and `womanclip2` her thanks.
class MafiaLevelController : public CrookedWedding {
 public:
  /// The don's parting threat, in seconds; his other lines stay `kLineSeconds`.
  static constexpr float kThreatSeconds = 4.3f;

  AudioClip mafiaClipEvilLaugh;
  Ref<Object> womanTalkBubbleRescue, womanTalkBubbleThanks;

  // On NarrativeUI1.
  void SaveGirl() { StartRoutine(Warning()); }
  void ApproveMarriage() { StartRoutine(Plea()); }
  // On NarrativeUI2.
  void RescueGirl() { StartRoutine(Rescue()); }
  void AcceptMafia() { StartRoutine(GiveIn()); }

 private:
  Routine Entrance() override;
  Routine Warning();
  Routine Plea();
  Routine Rescue();
  Routine GiveIn();
};

}  // namespace vow
