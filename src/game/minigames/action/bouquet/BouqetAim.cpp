/*
 * Moves the reticle by the stick and turns its trigger contacts into the hand's choice of guest.
 * Entering a guest sets the colour, the guest's `isTarget` and the controller's `currentNpc` and
 * `aim` together, and leaving that guest clears them together. The hand reads these when it
 * throws, so they must change as one. Once the bouquet has left, the reticle hides itself.
 */
#include "game/minigames/action/bouquet/BouqetAim.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/minigames/action/bouquet/BouqetNPC.h"
#include "game/minigames/action/bouquet/HandController.h"

namespace vow {

void BouqetAim::OnUpdate() {
  if (controller->throwBouqet) return GetObject().Hide();
  Object& self = GetObject();
  // The stick's up is away from the bride, over the lawn.
  const Vec3 at = self.LocalPosition() + Vec3(joystick->Horizontal(), 0, joystick->Vertical()) * speed * Time().delta;
  // `low.y` and `high.y` bound z, as the bounds are flat pairs; the height is kept.
  self.SetLocalPosition({std::clamp(at.x, low.x, high.x), at.y, std::clamp(at.z, low.y, high.y)});
}

void BouqetAim::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(BouqetNPC::kTag)) return;
  auto* guest = other.GetObject().TryGet<BouqetNPC>();
  if (!guest) return;
  aimUI->color = guest->right ? kOverRight : kOverWrong;
  // The new guest may be entered before the old one is left, so the old mark is cleared here; the
  // later exit is then ignored.
  if (controller->currentNpc) controller->currentNpc->isTarget = false;
  controller->currentNpc = guest;
  guest->isTarget = true;
  controller->aim = true;
}

void BouqetAim::OnTriggerExit(Collider& other) {
  // Only leaving the one it is over counts, where two stand close enough to share the reticle.
  auto* guest = other.GetObject().TryGet<BouqetNPC>();
  if (!guest || controller->currentNpc.Get() != guest) return;
  aimUI->color = kOverNobody;
  guest->isTarget = false;
  controller->currentNpc = nullptr;
  controller->aim = false;
}

void BouqetAim::CheckWiring(Wiring& wiring) const {
  wiring.Need(aimUI, "aimUI");
  wiring.Need(controller, "controller");
  wiring.Need(joystick, "joystick");
  wiring.Holds(low.x <= high.x && low.y <= high.y, "bounds the right way round");
}

}  // namespace vow
