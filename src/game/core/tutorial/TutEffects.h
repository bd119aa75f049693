#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"
#include "game/core/shapes/LocalPose.h"

namespace vow {

class Image;

/// Loops a hint's motion while its object is shown. The hint's Image is on the object's first child.
class TutEffects : public Behaviour {
 public:
  enum class Effects {
    specificSlide,  ///< Slides, and jumps back.
    loopSlide,      ///< Slides there and back.
    tap,            ///< Changes its scale and back.
  };

  Effects effects = Effects::specificSlide;
  Ease easeType = Ease::OutQuad;
  bool canFade = false;  ///< The picture fades a little as it moves.
  /// The motion's offset: of the position for a slide, of the scale for a tap.
  float targetDirectionX = 0, targetDirectionY = 0, targetDirectionZ = 0;
  float duration = 1;  ///< Seconds of one motion.

  void SpecificSlideEffect();
  void LoopSlideEffect();
  void TapEffect();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  Vec3 Offset() const { return {targetDirectionX, targetDirectionY, targetDirectionZ}; }
  void FadeWithMotion();

  Ref<Image> img_;
  LocalPose start_;
};

}  // namespace vow
