#pragma once

#include "game/ceremony/special/VoicedEvent.h"

namespace vow {

class Animator;
class WeddingPart;

/// The approval of the day's first couple, whose groom thanks the officiant with his powers. Beside a HapticSource.
class WeddingSuperhero : public VoicedEvent {
 public:
  /// His three thanks, in seconds.
  static constexpr float kApprove1Seconds = 2, kApprove2Seconds = 3, kApprove3Seconds = 2.5f;

  Ref<Object> talkBubbleApprove, talkBubbleApprove2, talkBubbleApprove3;
  Ref<Object> judge;  ///< Its angles are those that the groom turns to.
  Ref<Animator> superman;
  Ref<WeddingPart> mainController;
  Ref<AudioSource> givePowerSource;

  void Approve() { StartRoutine(ApproveTalk(0.5f)); }

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { Approve(); }
  Routine ApproveTalk(float delay);
};

}  // namespace vow
