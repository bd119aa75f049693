#pragma once

#include "game/ceremony/special/VisitorIntro.h"

namespace vow {

class WeddingPart;

/// A visitor warns of bribes, and a couple then offers one. Neither answer counts as a verdict.
class BribePart : public VisitorIntro {
 public:
  static constexpr float kTalk1Seconds = 5, kTalk2Seconds = 6;
  BribePart() : VisitorIntro(kTalk1Seconds, kTalk2Seconds) {}

  Ref<WeddingPart> judgement;
  Ref<Object> narrativeUI1;  ///< The offer, which the couple's own talk shows.

  void Approve();
  void SecondRejcet() { StartRoutine(SecondRejcetEvent()); }

 private:
  Routine ManStartAndWalk() override { return StrollAndTalk(); }
  Routine AprroveEvent();
  Routine SecondRejcetEvent();
};

}  // namespace vow
