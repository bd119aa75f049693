#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class EscapeSecurity;
class EscapeWalker;

/// On a guard's sight: whoever walks into it is caught.
class RadarEscape : public Behaviour {
 public:
  Ref<EscapeSecurity> security;
  Ref<EscapeWalker> walker;  ///< The level's walker, told that it is caught.

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace vow
