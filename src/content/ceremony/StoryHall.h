#pragma once

#include "content/ceremony/Couple.h"
#include "content/ceremony/HallRoom.h"
#include "content/screens/Day.h"

namespace vow {

/// The hall of a day that is one couple's story, with no queue and no verdict. The couple waits down the aisle.
struct StoryHall : HallRoom {
  Object& couple;
  Actor man, woman;

  /// Walks the couple to the desk as the level begins. Add to the timeline whatever else happens meanwhile.
  Timeline& WalkIn(Object& level, float seconds) const;
};

StoryHall BuildStoryHall(const Day& day, const Partner& man, const Partner& woman);

}  // namespace vow
