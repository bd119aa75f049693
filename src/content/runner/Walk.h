#pragma once

#include <string>
#include <vector>

#include "content/kit/figure/Figure.h"
#include "content/screens/Day.h"
#include "content/sets/park/Park.h"

namespace vow {

struct HallSet;
class RunnerPart;
class Runner_Follow;

/// A day that begins with a walk through the park. Stops are placed in metres from its start; see WalkStops.h.
struct Walk {
  Day day;
  /// The same day, whose set and level are shown at the finish: build the hall on this one.
  Day indoors;
  Park park;
  Object& ui;  ///< The parent of the walk's screens.
  RunnerPart& runner;
  Figure heroine;

  /// One or two who walk behind her, and then take the free chairs of `hall`, out of the desk's view.
  void AddFollowers(const std::vector<Person>& people, const HallSet& hall) const;
  /// Someone met on the way, built under `day.set`, who waits there until their Runner_Follow is enabled, then walks
  /// behind her and sits on `seat` in the hall.
  Runner_Follow& AddJoiner(const Figure& figure, Object& seat) const;
  /// The hall's next chair that nobody sits on, out of the desk's view.
  int FreeSeat() const;
  /// A hidden camera that faces the heroine when she has halted before a stop there, with both of them in the upper
  /// half of the screen.
  Object& AddStopCamera(float metres) const;
};

Walk BuildWalk(const Day& day, const ParkLook& look = {});

}  // namespace vow
