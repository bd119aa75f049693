/*
 * Copies the current couple's names, ages and traits from the scene's hall into the notebook's
 * texts and colours. A hall calls TextUpdate, which finds the hall if need be, checks that a
 * couple is left and passes it to Fill.
 */
#include "game/ceremony/NotebookController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ceremony/CoupleController.h"
#include "game/ceremony/WeddingPart.h"

namespace vow {

void NotebookController::References() {
  if (!judgementController) judgementController = Find<WeddingPart>(Search::IncludeHidden);
  // CoupleQueue is the base of both halls, so this wider search comes second; run first, it could
  // settle on another hall while a WeddingPart exists.
  if (!judgementController) judgementController = Find<CoupleQueue>(Search::IncludeHidden);
}

void NotebookController::TextUpdate() {
  References();
  const CoupleQueue& hall = *judgementController;
  // With two couples, `coupleNum` 2 fails the test and the last page stays.
  if (hall.coupleNum < std::ssize(hall.couples)) Fill(hall.CurrentCouple());
}

void NotebookController::Fill(const CoupleController& couple) {
  ManName->text = couple.ManName;
  ManAge->text = ":" + couple.ManAge;
  ManPersonality->text = couple.ManPersonality1;
  ManPersonality2->text = couple.ManPersonality2;
  ManPersonalityColor1->color = couple.ManPersonality1Good ? green : red;
  ManPersonalityColor2->color = couple.ManPersonality2Good ? green : red;

  WomanName->text = couple.WomanName;
  WomanAge->text = ":" + couple.WomanAge;
  WomanPersonality->text = couple.WomanPersonality1;
  WomanPersonality2->text = couple.WomanPersonality2;
  WomanPersonalityColor1->color = couple.WomanPersonality1Good ? green : red;
  WomanPersonalityColor2->color = couple.WomanPersonality2Good ? green : red;
}

}  // namespace vow
