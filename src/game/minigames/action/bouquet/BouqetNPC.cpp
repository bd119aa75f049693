/*
 * Lets the guest who was thrown to catch the bouquet and end the day. `CatchBouqet` marks the
 * guest and starts a timer; from then on either the bouquet's touch or the timer leads to
 * `Arrive`. That fixes the bouquet in the hands, shows the guest's camera and effects, and reports
 * a win or a fail to the toss controller.
 */
#include "game/minigames/action/bouquet/BouqetNPC.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/minigames/action/bouquet/BouqetTossController.h"

namespace vow {

void BouqetNPC::CatchBouqet() {
  // Set before the routine waits, so a touch in the very first frame already counts.
  thrownTo_ = true;
  StartRoutine(CatchBouqetEvent());
}

Routine BouqetNPC::CatchBouqetEvent() {
  co_await Seconds(0);
  GetObject().Get<Collider>().size = kCatchingBox;
  anim->SetTrigger("Catch");
  // The flight is aimed to take 1.1 seconds, so a good throw normally arrives before these 2 are
  // over.
  co_await Seconds(kHandOverSeconds);
  Arrive();
}

void BouqetNPC::OnTriggerEnter(Collider& other) {
  if (thrownTo_ && other.HasTag(kBouquetTag)) Arrive();
}

void BouqetNPC::Arrive() {
  // The first catch decides, and the bouquet stays with whoever made it.
  BouqetTossController& flow = *BouqetTossController::instance;
  // The touch and the timer can both get here. The exchange marks this guest as handled and lets
  // only the first through.
  if (std::exchange(control, true) || flow.Decided()) return;
  auto& body = bouqet->Get<Rigidbody>();
  // As a kinematic body it no longer falls, so the tweens alone move it.
  body.isKinematic = true;
  body.velocity = body.angularVelocity = Vec3(0);
  // The parent comes before the tweens, whose goals are local to `handParent`.
  bouqet->SetParent(handParent.Get());
  tween::LocalMove(*bouqet, currentBouqet->LocalPosition(), kSettleSeconds);
  tween::LocalRotate(*bouqet, currentBouqet->LocalEuler(), kSettleSeconds);

  cam->Show();
  flow.aimUI->Hide();
  flow.hand->Hide();
  if (right) {
    vfxGood->Show();
    canvas->Hide();
    flow.Win();
  } else {
    vfxBad->Show();
    flow.Fail();
  }
}

void BouqetNPC::CheckWiring(Wiring& wiring) const {
  wiring.Tagged(GetObject(), kTag);
  wiring.Gesture(anim, "Catch");
  for (const auto& [link, name] : {std::pair{currentBouqet, "currentBouqet"},
                                   {handParent, "handParent"},
                                   {cam, "cam"},
                                   {vfxGood, "vfxGood"},
                                   {vfxBad, "vfxBad"},
                                   {canvas, "canvas"},
                                   {bouqet, "bouqet"}}) {
    wiring.Need(link, name);
  }
}

}  // namespace vow
