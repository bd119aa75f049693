#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"

// Small motions for any element. They own its scale, and run whatever the time scale. Widgets put them on an inner
// element, which leaves the widget's own scale to the game.
namespace vow {

/// Springs to full size each time that its object is shown.
class PopIn : public Component {
 public:
  float from = 0.5f;
  float seconds = 0.28f;
  Ease ease = Ease::OutBack;
  AudioClip sound;  ///< Optional.

 private:
  void OnEnable() override;

  Tween tween_;
};

/// Swells and shrinks, to draw the eye.
class Throb : public Component {
 public:
  float amount = 0.05f;
  float period = 1;  ///< Seconds.

 private:
  void OnUpdate() override;
};

}  // namespace vow
