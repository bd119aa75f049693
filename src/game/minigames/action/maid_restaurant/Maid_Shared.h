#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class CharacterController;

/// Anything the maid can walk into: a meal station, a table's service zone, a tip.
class Maid_IInteractable {
 public:
  virtual ~Maid_IInteractable() = default;
  virtual void StartInteract() = 0;  ///< She entered its trigger.
  virtual void EndInteract() = 0;    ///< She left it.
};

/// What the stations, tables and the maid share: the holds at her hands and her two animation sets.
class Maid_References : public Behaviour {
 public:
  Ref<Object> plateTarget1, plateTarget2;  ///< A carried plate is the first child of its hold.
  SharedClips fullHandAnimator, defaultAnimator;

  /// Both holds carry a plate.
  bool HoldsTwoPlates() const;

  void CheckWiring(Wiring& wiring) const override;
};

/// On the maid's collider: tells whatever she walks into, and out of.
class Maid_PlayerTrigger : public Behaviour {
 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// Whether the maid stands exactly still in a frame that runs: stations and tables act only then, never behind a
/// panel that stops time.
bool StandsStill(const CharacterController& maid);

}  // namespace vow
