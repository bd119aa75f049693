#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"

namespace vow {

/// A level's opening, started once: at Play (its component's start, or the day's OnPlay), or at once in direct play.
/// A later call, from the scene or a button, does nothing.
///
///   void StartAndWalk() { intro_.Start(*this, &MakeDress::WomanStartAndWalk); }
///   IntroOnce intro_;
class IntroOnce {
 public:
  template <class T, class Base>
  void Start(T& owner, Routine (Base::*intro)()) {
    if (started_.Take()) owner.StartRoutine((owner.*intro)());
  }
  bool Started() const { return started_.Taken(); }

 private:
  Once started_;
};

}  // namespace vow
