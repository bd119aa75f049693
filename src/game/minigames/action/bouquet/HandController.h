#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class Animator;
class BouqetNPC;
class HapticSource;

/// The bride's throwing hand, seen from her eyes. A press raises it; a release throws to the guest under the reticle,
/// or lowers it again when there is none. It turns to face the reticle. Build it beside a HapticSource.
class HandController : public Behaviour {
 public:
  /// Seconds that a throw is in the air, and the pull of gravity it is aimed against.
  static constexpr float kFlightSeconds = 1.1f;
  static constexpr float kGravity = 9.81f;
  static constexpr float kTurnRate = 8;  ///< The share of its turn toward the reticle made in a second.

  Ref<Animator> handAnim;
  Ref<Object> bouqet;    ///< In the hand until thrown, with a body that is kinematic meanwhile, tagged "Bouqet".
  Ref<Object> trail;     ///< Shown with the throw.
  Ref<Object> tutorial;  ///< Shows the press; hidden by one.
  Ref<Object> reticle;   ///< What the hand turns to.
  Ref<HapticSource> hapticSource;

  bool throwBouqet = false;   ///< The bouquet has left.
  Ref<BouqetNPC> currentNpc;  ///< Under the reticle, if anyone is.
  bool aim = false;

  /// Lets the bouquet go, toward `currentNpc`. Called by the throw clip's event.
  void Down();
  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Face(float share);

  bool raised_ = false;  ///< By a press that counts, until its release.
};

/// On the hand's animated model: the throw clip calls `Throw` at the moment of release.
class HandAnimEvent : public Behaviour {
 public:
  Ref<HandController> controller;

  void Throw();
};

}  // namespace vow
