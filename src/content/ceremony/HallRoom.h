#pragma once

#include "content/ceremony/Desk.h"
#include "content/kit/staging/Cues.h"
#include "content/sets/hall/Guests.h"

namespace vow {

struct Day;

/// The wedding hall as every day has it: the room, its guests and the desk, seen from behind the desk.
struct HallRoom {
  Object& root;  ///< Unmoved, under the day's set. Hiding it hides all of the hall, its screens and bubbles too.
  HallSet set;
  Guests& guests;  ///< They react to the verdict stamps by themselves.
  Object& deskCam;
  Desk desk;
};

HallRoom BuildHallRoom(const Day& day);

/// Draws a couple that waits behind another at the guests' small scale, growing as it comes up the aisle, so that it
/// does not crowd the faces at the desk.
void ShrinkWhileWaiting(const HallSet& set, Object& couple);

/// A hidden camera on both faces at the desk, and nearest to the one that is `x` metres right of the aisle's middle.
Object& AddCloseUp(Object& parent, float x);

/// The groom's x there; the bride's is its opposite.
inline constexpr float kGroomX = 0.39f;

}  // namespace vow
