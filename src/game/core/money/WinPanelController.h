#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class Text;

/// On the win panel's needle, beside an Animator whose float "speed" scales the sweep.
class WinPanelController : public Behaviour {
 public:
  bool canPlayAnim = false;                 ///< Set it to make the video button pulse.
  Ref<Text> multiplierTXT, multiplierTXT2;  ///< Both show the multiplied reward.
  Ref<Object> rvWin;                        ///< The video button.

  int multipliedMoney = 0;  ///< The multiplier under the needle.
  int theMoney = 0;         ///< The base reward times that.

  /// For the events of the needle's animation.
  void MultipleAction(int multiplier) { multipliedMoney = multiplier; }

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnEnable() override { MultiplierController(); }  // No placeholder on the panel's first frame.
  void OnUpdate() override;
  void MultiplierController();
  Routine UiAnim();
};

}  // namespace vow
