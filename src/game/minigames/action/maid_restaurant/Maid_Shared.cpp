/*
 * Links the maid's trigger contacts to the things she can use, and answers two questions that
 * stations and tables ask before acting.
 */
#include "game/minigames/action/maid_restaurant/Maid_Shared.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Wiring.h"

namespace vow {

bool Maid_References::HoldsTwoPlates() const {
  // A plate in flight has no parent yet, so it does not count.
  return !plateTarget1->Children().empty() && !plateTarget2->Children().empty();
}

void Maid_References::CheckWiring(Wiring& wiring) const {
  wiring.Need(plateTarget1, "plateTarget1");
  wiring.Need(plateTarget2, "plateTarget2");
  wiring.Holds(fullHandAnimator != nullptr, "a carrying animation set");
}

void Maid_PlayerTrigger::OnTriggerEnter(Collider& other) {
  if (auto* thing = other.GetObject().TryGet<Maid_IInteractable>()) thing->StartInteract();
}

void Maid_PlayerTrigger::OnTriggerExit(Collider& other) {
  if (auto* thing = other.GetObject().TryGet<Maid_IInteractable>()) thing->EndInteract();
}

// A stopped clock has a delta of 0 and fails the first test, whatever the velocity.
bool StandsStill(const CharacterController& maid) { return Time().delta > 0 && maid.Velocity() == Vec3(0); }

}  // namespace vow
