#pragma once

#include "game/ceremony/special/VisitorIntro.h"

namespace vow {

class WeddingPart;

/// A visitor warns of bribes, and a couple then offers one. Neither answer counts as a verdict.
class BribePart : public VisitorIntro {
 public:
  Ref<WeddingPart> judgement;
  Ref<Object> narrativeUI1;  ///< The offer, which the couple's own talk shows.

  void Approve();
  void SecondRejcet() { StartRoutine(SecondRejcetEvent()); }

 private:
  Routine ManStartAndWalk() override { return StrollAndTalk(5, 6); }
  Routine AprroveEvent();
  Routine SecondRejcetEvent();
};

}  // namespace vow
