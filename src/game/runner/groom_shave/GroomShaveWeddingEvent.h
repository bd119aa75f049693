#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class Animator;

/// In the three-couple hall after the shave's walk: the groom says his two lines, and hands over to the hall's
/// judgement, which alone raises the file for him.
class GroomShaveWeddingEvent : public Behaviour {
 public:
  static constexpr float kBeforeSeconds = 1, kTalk1Seconds = 4, kTalk2Seconds = 4;
  /// Until the hall raises the file.
  static constexpr float kJudgementSeconds = 1;

  Ref<Object> talkBubble, talkBubble2;
  Ref<Animator> animMan;  ///< "Talk1" and "Talk2".

 private:
  void CheckWiring(Wiring& wiring) const override;
  void OnEnable() override { StartRoutine(ManTalk()); }
  Routine ManTalk();
};

}  // namespace vow
