#pragma once

#include <vector>

#include "content/sets/hall/HallSet.h"
#include "engine/base/Random.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class Animator;

enum class Reaction { Cheer, Clap, Laugh, Gasp, Sad };

/// The people in the hall's chairs. They are only for show.
class Guests : public Behaviour {
 public:
  std::vector<Ref<Animator>> animators;

  /// Each guest joins in after a moment of their own, the first after `delay` seconds. A newer reaction takes over.
  void React(Reaction reaction, float delay = 0);

 private:
  Routine JoinIn(Ref<Animator> guest, const char* gesture, float delay);

  Random random_{21};
};

/// Seats ten guests.
Guests& AddGuests(const HallSet& hall);

/// Frees the front-row chair nearest the aisle on the left, in the desk's view, for someone who comes later: its
/// guest moves over to the free chair `to`, which is out of that view. Returns the chair.
Object& FreeSeatInView(const HallSet& hall, const Guests& guests, int to);

/// The guests react, and are heard to.
Action Reacting(Guests& guests, Reaction reaction);

}  // namespace vow
