#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class Rigidbody;

/// A love arrow in flight. It sticks in the first one it strikes, who falls in love, and collides no more; one that
/// strikes nobody is cleared away after a while.
class Arrow : public Behaviour {
 public:
  static constexpr float kMissSeconds = 4;

  Ref<Rigidbody> rb;
  bool stuck = false;

  /// Sets it off; it is cleared away kMissSeconds later unless it has struck someone.
  void Fly();

 private:
  void OnStart() override;
  void OnCollisionEnter(const Collision& collision) override;
  Routine ClearAway();
};

}  // namespace vow
