#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class Animator;

/// A fade apart from the level's own.
class FadeInOut : public Behaviour {
 public:
  Ref<Animator> fadeAnim;  ///< Has the triggers "FadeIn" and "FadeOut".

  void FadeStart(float time) { StartRoutine(FadeFor(time)); }

 private:
  Routine FadeFor(float time);
};

}  // namespace vow
