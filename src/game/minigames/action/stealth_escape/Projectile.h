#pragma once

#include "engine/haptics/Haptics.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace vow {

/// A guard's shot, flying along its own +z.
class Projectile : public Behaviour {
 public:
  /// A shot that meets nobody is gone after this long.
  static constexpr float kLifetime = 3;

  float speed = 12;  ///< Metres a second.
  Template explo;    ///< Optional: what bursts on the one it hits.
  bool hit = false;  ///< It stays where it is while true.
  HapticClip buzz = haptic::kHeavy;

 private:
  void OnStart() override { GetObject().Destroy(kLifetime); }
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace vow
