#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class Collider;
class Thief_Gameflow;
class Thief_TutorialController;

/// A thing of the print search that a tap looks at: the glass flies to its two viewpoints (children 1 and 0), and a
/// clean thing then slides away, while the one with the print leads on to the match. One thing at a time.
class Thief_ObjectSearch : public Behaviour {
 public:
  // In seconds.
  static constexpr float kFlight = 1;
  static constexpr float kLook = 3;  ///< From the tap to the finding.
  static constexpr float kSlideAway = 1, kGlassAside = 2;
  static constexpr float kSlideTo = -2, kGlassTo = 2;  ///< Along their local x.

  Ref<Thief_TutorialController> tutorialController;  ///< Found at the start.
  Ref<Object> magnifiyngGlass;
  Ref<Object> selectTut;
  bool isClear = true;  ///< It carries no print.

  Routine SelectObject();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnPress() override;

  Ref<Thief_Gameflow> flow_;
};

/// The robbery's hints, in one place, for the stages to put away.
class Thief_TutorialController : public Behaviour {
 public:
  Ref<Object> searchTut, xRayMovementTut, printTut, microscobeTut;
};

}  // namespace vow
