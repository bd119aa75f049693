#pragma once

#include "engine/scene/Component.h"

namespace vow {

/// A component that advances in the animation phase of each frame while it is live: after tweens, before cameras.
class Animated : public Component {
 protected:
  /// `delta` is in game seconds.
  virtual void Advance(float delta) = 0;

  /// An override must call this.
  void OnEnable() override;

 private:
  friend class Animations;

  bool advancing_ = false;
};

}  // namespace vow
