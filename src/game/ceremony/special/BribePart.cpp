#include "game/ceremony/special/BribePart.h"

#include "game/ceremony/CoupleController.h"
#include "game/ceremony/WeddingPart.h"

namespace vow {

void BribePart::Approve() {
  StartRoutine(AprroveEvent());
  narrativeUI1->Hide();
}

// In both, the count moves on just before the leaving couple asks for the next.

Routine BribePart::AprroveEvent() {
  judgement->CurrentCouple().KissCouple();
  co_await Seconds(5);
  ++judgement->coupleNum;
}

Routine BribePart::SecondRejcetEvent() {
  judgement->CurrentCouple().CryCouple();
  co_await Seconds(3);
  ++judgement->coupleNum;
}

}  // namespace vow
