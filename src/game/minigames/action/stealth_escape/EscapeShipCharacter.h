#pragma once

#include "game/core/shapes/Once.h"
#include "game/minigames/action/stealth_escape/EscapeWalker.h"

namespace vow {

/// The heroine sneaking across the space base to the ship, which takes her home. Takes input from its start; the stick
/// is shown after the gate.
class EscapeShipCharacter : public EscapeWalker {
 public:
  /// From the catch to the fail panel or the way back to the menu.
  static constexpr float kCaughtSeconds = 3.5f;
  /// The glide to the hatch, and the ship's flight after it.
  static constexpr float kBoardSeconds = 2, kFlightSeconds = 2;
  /// From the goal to the win panel or the way back to the menu.
  static constexpr float kTakeOffSeconds = 3;

  Ref<Object> finishPose;    ///< Where she glides to, aboard.
  Ref<Object> spaceCam;      ///< Watches the take-off.
  Ref<Object> spaceShip;     ///< She leaves with it.
  Ref<Object> spaceShipPos;  ///< Where it flies to.

  /// A shot has reached her.
  void Die();
  /// Reached by a delayed call as she is aboard.
  void ShipMove();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { isGameStart = true; }
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void Caught() override;
  Routine CaughtSequence();
  Routine TakeOff();

  Once ended_;  ///< Caught or aboard, whichever comes first.
};

}  // namespace vow
