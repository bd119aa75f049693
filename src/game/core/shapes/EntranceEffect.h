#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"
#include "game/core/shapes/LocalPose.h"

namespace vow {

/// How a prop comes on stage. Each craft minigame uses some of them.
enum class Entrance {
  None,
  SlideUp,    ///< Rises 2 units and rolls back into place, each time that it is enabled.
  UiEffect,   ///< Drops in from 1000 units up, each time that it is enabled: for an element on a screen.
  Drop,       ///< Falls 10 units, and settles its size and turn, once.
  LocalJump,  ///< Leaps in from afar with a squash and a twirl, once.
  Flip,       ///< Spins once on the spot.
  FallDown,   ///< Drops from high above in a flash, and jolts the camera as it lands.
  Rise,       ///< Rises from 10 units down at `effectSpeed`, each time that it is enabled.
};

/// Brings one object into the place where the scene put it, after `delay` seconds, and can throw it off again.
class EntranceEffect : public Behaviour {
 public:
  static constexpr Vec3 kLeapFrom{10, -10, 10};  ///< Of LocalJump, in the world.
  static constexpr Vec3 kFallFrom{0, 10, 0};     ///< Of FallDown, in the world.
  static constexpr Vec3 kRiseFrom{0, -10, 0};    ///< Of Rise, in its parent.

  Entrance effects = Entrance::None;
  Ease easeType = Ease::OutQuad;
  float delay = 0;
  float effectSpeed = 10;  ///< Of Rise, in local units a second.
  Event<> landed;          ///< As FallDown arrives, for its dust.

  /// Where the scene put it, in its parent.
  const LocalPose& StartPose() const { return start_; }

  /// Throws the object off the stage to one side, and hides it.
  Routine DisableEffect();
  /// Waits its delay, and jumps off to `target`, in the world.
  Routine OutMovement(Vec3 target);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  Routine SlideUp();
  Routine UiEffect();
  Routine Drop();
  Routine LocalJump();
  Routine Flip();
  Routine FallDown();
  Routine Rise();

  LocalPose start_;     ///< Where the scene put it.
  Vec3 startWorld_{0};  ///< The same, in the world, for the kinds that come from a place in the world.
  bool started_ = false;
};

}  // namespace vow
