#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class GuestLevel_TheGuestController;

/// The places of the door check, which every guest and tool of it finds by type.
class GuestLevel_References : public Behaviour {
 public:
  Ref<Object> checkpointTarget;  ///< Where a guest stops to be judged.
  Ref<Object> insideTarget;      ///< Past the door.
  Ref<Object> dissapointTarget;  ///< Back down the path, for a guest who leaves in a sulk.
  Ref<Object> runTarget;         ///< Out of sight, where the rejected run and the cop chases.
  Ref<Object> idShowTarget;      ///< Where an identity card is held up to be read.
  Ref<GuestLevel_TheGuestController> theCop;

  void CheckWiring(Wiring& wiring) const override;
};

}  // namespace vow
