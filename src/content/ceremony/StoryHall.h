#pragma once

#include "content/ceremony/Couple.h"
#include "content/ceremony/Cues.h"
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

/// A hidden camera on both faces at the desk, and nearest to the one that is `x` metres right of the aisle's middle.
Object& AddCloseUp(Object& parent, float x);
/// The groom's x there; the bride's is its opposite.
inline constexpr float kGroomX = 0.39f;

/// The guests react, and are heard to.
Action Reacting(Guests& guests, Reaction reaction);

/// Gives the rules a line's two halves, and returns its bubble for cues.
Object& Script(const Line& line, Ref<Object>& bubble, AudioClip& clip);

}  // namespace vow
