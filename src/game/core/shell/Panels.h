#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/LocalPose.h"

namespace vow {

/// Pops a panel in whenever it is shown.
class UI_Anims : public Behaviour {
 public:
  enum class Anims { scale };

  Anims anims = Anims::scale;
  /// Game seconds before it pops in or out. Keep it 0 on a panel that opens with time stopped.
  float delay = 0;

  /// Pops the panel out and hides it.
  Routine Deactivate();

 private:
  void OnCreate() override { start_ = LocalPose::Of(GetObject()); }
  void OnEnable() override;
  Routine PopIn();

  LocalPose start_;
};

/// Closes a panel once there has been time to read it.
class InfoPanelController : public Behaviour {
 public:
  Ref<Object> panel;       ///< Has a UI_Anims.
  float readTime = 0;      ///< Seconds.
  bool autoClose = false;  ///< The time starts when this component is shown, without OpenPanel.

  /// Does nothing while the panel is shown.
  void OpenPanel();

 private:
  void OnEnable() override;
  Routine CloseAfterReading();
};

}  // namespace vow
