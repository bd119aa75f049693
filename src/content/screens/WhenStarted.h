#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

/// Runs an action once, before the first frame in which its object is active. Whatever is dear to make for a panel
/// can wait for this, and is then never made if the panel stays closed.
class WhenStarted : public Component {
 public:
  explicit WhenStarted(Action action) : action_(std::move(action)) {}

 private:
  void OnStart() override { action_(); }

  Action action_;
};

}  // namespace vow
