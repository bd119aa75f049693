/*
 * Takes a guest's card through one lift and one return. Offer enables the collider after a short
 * wait, OnPress detaches the card and flies it to the reading place, and CheckBTN puts it back
 * under its old parent and then has the guest open the verdict. Two one-time latches hold that
 * order, so neither step can repeat.
 */
#include "game/minigames/investigation/guest_list/GuestLevel_IDController.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/minigames/investigation/guest_list/GuestLevel_References.h"
#include "game/minigames/investigation/guest_list/GuestLevel_TheGuestController.h"

namespace vow {

void GuestLevel_IDController::OnStart() {
  // Until its guest is at the checkpoint, the card is only carried.
  cardCollider->SetEnabled(false);
  clickTutorial->Hide();
  guest_References = Find<GuestLevel_References>(Search::IncludeHidden);
}

Routine GuestLevel_IDController::ControlClickTutorial(float seconds, bool isOpen) {
  co_await Seconds(seconds);
  cardCollider->SetEnabled(isOpen);
  clickTutorial->SetActive(isOpen);
}

void GuestLevel_IDController::OnPress() {
  // The collider is tested first, so a tap before the offer does not use up the only lift.
  if (!cardCollider->IsEnabled() || !lifted_.Take()) return;
  StartRoutine(ControlClickTutorial(0, false));
  Object& card = GetObject();
  initialParent = card.Parent();
  initialPosition = card.LocalPosition();
  initialRotation = card.LocalEuler();
  // The local pose must be saved before this, since detaching changes what it is relative to.
  card.SetParent(nullptr);
  const Object& show = *guest_References->idShowTarget;
  tween::Move(card, show.Position(), kLiftSeconds).OnComplete(card, Showing(checkBTNUi));
  tween::Rotate(card, show.Euler(), kLiftSeconds);
}

void GuestLevel_IDController::CheckBTN() {
  if (!lifted_.Taken() || !returned_.Take()) return;
  checkBTNUi->Hide();
  Object& card = GetObject();
  // The saved pose is local to this parent, so the card rejoins it before the local tweens start.
  card.SetParent(initialParent.Get());
  tween::LocalRotate(card, initialRotation, kLiftSeconds);
  tween::LocalMove(card, initialPosition, kLiftSeconds).OnComplete(card, [link = guest] {
    if (link) link->OpenVerdict();
  });
}

void GuestLevel_IDController::CheckWiring(Wiring& wiring) const {
  wiring.Need(checkBTNUi, "checkBTNUi");
  wiring.Need(clickTutorial, "clickTutorial");
  wiring.Need(cardCollider, "cardCollider");
  wiring.Need(guest, "guest");
  if (guest) wiring.Holds(GetObject().IsUnder(guest->GetObject()), "the card carried by its guest");
}

}  // namespace vow
