/*
 * Runs the close look at a groom's identity card. CheckIDEvent brings up the card camera and arms
 * select; OnUpdate spends that flag on the first tap that hits a card and starts CardCloserCam,
 * which moves the card under the camera and shows its panel. Arrest and Pass both begin with
 * ReturnCard, which undoes that move, so a card must have been picked before either is called.
 */
#include "game/ceremony/special/IDControlLevel.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Raycast.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/ceremony/CoupleController.h"
#include "game/ceremony/WeddingPart.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/LevelPointer.h"

namespace vow {

Routine IDLevelCouple::StartEvent() {
  co_await Seconds(1);
  button->Show();
}

void IDControlLevel::OnStart() { judgement = Find<WeddingPart>(Search::IncludeHidden); }

Routine IDControlLevel::CheckIDEvent() {
  judgement->CurrentCouple().ManAnimator->SetBool("ShowID", true);
  co_await Seconds(1.5f);
  cardCam->Show();
  co_await Seconds(1.5f);
  select = true;
  info->Show();
  CardTutorial(true);
}

void IDControlLevel::OnUpdate() {
  if (!select || !LevelPointer().down) return;
  const std::optional<RayHit> hit = RaycastPointer();
  if (!hit || !hit->collider->HasTag(kCardTag)) return;
  selectedObject = hit->object;
  // Cleared at once, so that a second tap while the card is in flight can't start another
  // close-up, which would record the camera as the card's parent.
  select = false;
  CardTutorial(false);
  StartRoutine(CardCloserCam());
}

Routine IDControlLevel::CardCloserCam() {
  // Read before SetParent, since ReturnCard needs the old parent to put the card back.
  HandPose = selectedObject->Parent();
  selectedObject->SetParent(cardCam.Get());
  selectedObject->SetLocalScale(cardPose->LocalScale());
  tween::Move(*selectedObject, cardPose->Position(), 1);
  tween::Rotate(*selectedObject, cardPose->Euler(), 0.5f);
  // Lasts as long as the move; the turn is done after half of it.
  co_await Seconds(1);
  CardUI->Show();
}

void IDControlLevel::ReturnCard() {
  judgement->CurrentCouple().ManAnimator->SetBool("ShowID", false);
  selectedObject->SetParent(HandPose.Get());
  selectedObject->PlaceAt(*handCardTransform);
  selectedObject->SetLocalScale(handCardTransform->LocalScale());
  HideAll({cardCam, CardUI});
}

void IDControlLevel::Arrest() {
  ReturnCard();
  StartRoutine(ArrestHim());
}

Routine IDControlLevel::ArrestHim() {
  co_await Seconds(1.5f);
  // The cut-scene is shown whether the arrest is right or wrong. coupleNum picks it and the
  // matching entry of arrest, hence the equal sizes that CheckWiring asks for.
  At(arrestTimelines, judgement->coupleNum)->Show();
  if (At(std::as_const(arrest), judgement->coupleNum)) {
    GameManager::instance->Win(2.5f);
  } else {
    GameManager::instance->Fail(2.5f);
  }
  co_await Seconds(1.5f);
  // Reached after a win as well as a failure, 3 seconds after Arrest.
  judgement->CurrentCouple().WomanAnimator->SetBool("Cry", true);
}

void IDControlLevel::Pass() {
  ReturnCard();
  // Cleared only after ReturnCard, which still uses both.
  HandPose = selectedObject = {};
  judgement->Judgement(2);
}

void IDControlLevel::CheckWiring(Wiring& wiring) const {
  wiring.Holds(arrest.size() == arrestTimelines.size(), "an arrest cut-scene for each couple");
}

}  // namespace vow
