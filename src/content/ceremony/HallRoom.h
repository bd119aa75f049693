#pragma once

#include "content/ceremony/Cues.h"
#include "content/ceremony/Desk.h"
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

/// A hidden virtual camera for one of the set's shots.
Object& AddShotCamera(const HallShot& shot, float blendSeconds);

}  // namespace vow
