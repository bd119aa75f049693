#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

/// For animation events: a blow that jolts the view.
class Superhero_CameraShake : public Behaviour {
 public:
  static constexpr float kStrength = 10;

  void CameraShake();
};

}  // namespace vow
