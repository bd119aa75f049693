/*
 * Turns presses into the bride's throw. A press raises the hand, and a release with a guest under
 * the reticle starts the throw clip. The bouquet leaves only when that clip's event reaches `Down`
 * through `HandAnimEvent`, which launches it and tells the guest to catch. `throwBouqet` then
 * stops all further turning and input.
 */
#include "game/minigames/action/bouquet/HandController.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Wiring.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/minigames/action/bouquet/BouqetNPC.h"
#include "game/minigames/action/bouquet/BouqetTossController.h"

namespace vow {
namespace {

/// The yaw, in its parent's space, at which `self` faces the point.
float YawTo(const Object& self, Vec3 to) {
  const Vec3 local = self.Parent() ? self.Parent()->ToLocal(to) : to;
  const Vec3 way = local - self.LocalPosition();
  // Yaw 0 looks along z and 90 along x, hence x before z.
  return glm::degrees(std::atan2(way.x, way.z));
}

}  // namespace

void HandController::OnStart() { Face(1); }

void HandController::OnUpdate() {
  const BouqetTossController* flow = BouqetTossController::instance.Get();
  if (!flow || !flow->isGameStart || throwBouqet) return;
  // A frame of 0.02 seconds covers 0.16 of the remaining turn. The clamp keeps a long frame from
  // turning past the reticle.
  Face(Clamp01(kTurnRate * Time().delta));

  const PointerState pointer = Pointer();
  if (pointer.down && PressIsPlay(pointer)) {
    raised_ = true;
    handAnim->SetTrigger("Up");
    tutorial->Hide();
  }
  // A release counts only after a press that raised the hand, so letting go of a button does
  // nothing.
  if (!pointer.up || !std::exchange(raised_, false)) return;
  if (!aim) {
    handAnim->SetTrigger("Down");
    return;
  }
  hapticSource->Play();
  handAnim->SetTrigger("Throw");
  trail->Show();
}

void HandController::Face(float share) {
  if (!reticle) return;
  Object& self = GetObject();
  const float yaw = YawTo(self, reticle->Position());
  const float now = self.LocalEuler().y;
  // The remainder picks the short way round: from 350 to 10 degrees it turns by 20, not by -340.
  self.SetLocalEuler({0, now + share * std::remainder(yaw - now, 360.f), 0});
}

void HandController::Down() {
  BouqetTossController::instance->tutoUI->Hide();
  throwBouqet = true;
  Object& self = GetObject();
  const Vec3 from = bouqet->Position();
  const Vec3 to = currentNpc->CatchPoint();
  // Turned fully to the guest first, because the forward push below follows the hand's facing.
  self.SetLocalEuler({0, YawTo(self, to), 0});

  bouqet->SetParent(nullptr);
  bouqet->SetLocalScale(1);
  auto& body = bouqet->Get<Rigidbody>();
  body.isKinematic = false;
  // The velocity that carries it there in the flight's time, against gravity, given in one physics step.
  const Vec3 way = to - from;
  const float along = glm::length(Vec3(way.x, 0, way.z)) / kFlightSeconds;
  // For a guest at the bouquet's height this is 0.5 * 9.81 * 1.1, about 5.4 upwards; one 1.1
  // higher needs 1 more.
  const float up = way.y / kFlightSeconds + 0.5f * kGravity * kFlightSeconds;
  // A force acting for one step changes the speed by force * step / mass, so the wanted speed is
  // multiplied by mass / step.
  const float perStep = body.mass / kFrameSeconds;
  body.AddForce(self.Forward() * along * perStep);
  body.AddForce(self.Up() * up * perStep);
  body.AddAngularImpulse(self.Right() * 0.02f);
  currentNpc->CatchBouqet();
}

void HandController::CheckWiring(Wiring& wiring) const {
  for (const char* gesture : {"Up", "Down", "Throw"}) wiring.Gesture(handAnim, gesture);
  wiring.Need(bouqet, "bouqet");
  wiring.Need(trail, "trail");
  wiring.Need(tutorial, "tutorial");
  wiring.Need(hapticSource, "hapticSource");
  if (bouqet) wiring.Tagged(bouqet, "Bouqet");
}

void HandAnimEvent::Throw() {
  // The reticle can still move between the release and this event, so the guest is checked again;
  // `Down` needs one. A repeated event throws nothing.
  if (controller->currentNpc && !controller->throwBouqet) controller->Down();
}

}  // namespace vow
