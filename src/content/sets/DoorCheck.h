#pragma once

#include "content/kit/figure/Figure.h"
#include "content/sets/hall/HallSet.h"

namespace vow {

class GuestLevel_GameFlow;
class GuestLevel_References;
class GuestLevel_TheGuestController;

/// The front door of the hall on a day with a guest list: a path up to the door, where a cop stands, and a
/// checkpoint before it. Guests queue down the path, go in through the open doors, or run off across the lawn.
struct DoorCheck {
  Object& root;     ///< Unmoved and hidden at first; showing it shows its view.
  Object& grounds;  ///< Where the people and props go.
  Object& screen;
  GuestLevel_References& references;
  GuestLevel_GameFlow& queue;
  GuestLevel_TheGuestController& cop;
  Object& view;  ///< The camera down the path.

  static constexpr float kCheckpointZ = 9.6f;  ///< Metres from the hall's middle, out on the path.

  /// Where the `place`th guest in line waits, the first nearest the door.
  Vec3 WaitingSpot(int place) const;
  /// A close-up of the checkpoint from the doorway, hidden, which leans with a swipe.
  Object& AddCloseUp(const std::string& name) const;
};

DoorCheck BuildDoorCheck(Object& parent, Vec3 position);

}  // namespace vow
