#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

/// The drag lens: while a finger is down, `vr` jumps under it at `depth` metres in front of the main camera, looking
/// away from the camera along the finger's ray, so that whatever it carries reaches out to what the finger covers.
/// Build it disabled; enabling it starts the search.
class XRayController : public Behaviour {
 public:
  Ref<Object> vr;
  Ref<Object> tutorial;      ///< Shown from the start until the first drag.
  Ref<Object> tutorial2;     ///< Shown while dragging, until the search is over.
  Ref<Object> info;          ///< Shown from the start until the search is over.
  float depth = 1;           ///< Metres.
  bool levelDone = false;    ///< The search found what it sought: the lens stops for good.
  bool stopControl = false;  ///< The scan is over: the lens stops for good.

  void VRController();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override { VRController(); }
  void OnDisable() override { PutHintsAway(); }
  void PutHintsAway();
};

}  // namespace vow
