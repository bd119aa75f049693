#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class PathFollower;
class RunnerPart;

/// A stop on a walk. It shares its object with a trigger collider.
class Runner_IInteractable {
 public:
  virtual ~Runner_IInteractable() = default;
  virtual void Interact() = 0;
};

/// Beside the heroine's collider: gives each stop that she walks into its turn.
class Runner_Player : public Behaviour {
  void OnTriggerEnter(Collider& other) override;
};

/// A stop with something that bobs while it waits.
class BobbingStop : public Behaviour, public Runner_IInteractable {
 public:
  /// One bob.
  virtual void Effect() = 0;

 protected:
  /// Down by `depth` metres and up again.
  void Bob(Object& object, float depth);
  /// Shrinks the stop to nothing, and lets nobody touch it again.
  void Vanish();

 private:
  void OnStart() override;
};

/// Stops the heroine where she stands, hides her controls and shows `cam`.
void HaltWalk(Object& cam);
/// Sends her on at walking pace.
void ResumeWalk(RunnerPart& runner, PathFollower& follower, const Objects& openingUi);

}  // namespace vow
