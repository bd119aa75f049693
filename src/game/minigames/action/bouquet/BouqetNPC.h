#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class Animator;

/// A guest in the row, on a trigger collider tagged "Point". Only the guest that the bouquet was thrown to catches
/// it, and if it has not reached them in a couple of seconds it is handed to them all the same.
class BouqetNPC : public Behaviour {
 public:
  static constexpr const char* kTag = "Point";
  static constexpr const char* kBouquetTag = "Bouqet";
  /// Seconds after the throw when a bouquet that went astray is handed over, and of the last little move into the
  /// hands.
  static constexpr float kHandOverSeconds = 2, kSettleSeconds = 0.1f;
  static constexpr Vec3 kCatchingBox{1, 2, 0.5f};

  bool right = false;         ///< The one who should catch.
  Ref<Object> currentBouqet;  ///< Where the caught bouquet sits, under `handParent`.
  Ref<Object> handParent;
  Ref<Object> cam, vfxGood, vfxBad;
  Ref<Object> canvas;  ///< Hidden when the right guest catches.
  Ref<Animator> anim;
  Ref<Object> bouqet;  ///< What is thrown.

  bool control = false;   ///< The catch has been handled.
  bool isTarget = false;  ///< The reticle is on this guest.

  /// Where a throw to this guest is aimed, in the world.
  Vec3 CatchPoint() const { return GetObject().ToWorld(Vec3(0, 1.15f, 0.1f)); }
  void CatchBouqet();
  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnTriggerEnter(Collider& other) override;
  Routine CatchBouqetEvent();
  void Arrive();

  bool thrownTo_ = false;
};

}  // namespace vow
