#pragma once

#include "game/minigames/investigation/lens/HoldOverRadar.h"

namespace vow {

class Animator;
class AudioSource;
class XRayController;

/// On the lens of the ring's search: held over the ring it finds it, stops the lens, and wins the day. Its object
/// has the search's sound.
class RingRadar : public HoldOverRadar {
 public:
  static constexpr float kWinDelay = 1.5f;

  Ref<XRayController> controller;
  Ref<Animator> ringAnim;  ///< Disabled until the ring is found, when it plays.

  void CheckWiring(Wiring& wiring) const override;

 protected:
  void Found(Collider& ring) override;
};

}  // namespace vow
