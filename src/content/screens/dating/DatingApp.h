#pragma once

#include <vector>

#include "content/cast/stories/Suitors.h"
#include "engine/scene/Object.h"

namespace vow {

struct Frame;
class Tinder_MatchedListElementController;

/// The phone app: the pile of cards, the match list, and the panels that go with them.
struct DatingApp {
  Ref<Object> root;                                              ///< Hidden as a date begins.
  std::vector<Ref<Tinder_MatchedListElementController>> people;  ///< By person.
};

/// The app's screens over the whole screen, for the people given, in the order of the pile.
DatingApp BuildDatingApp(const Frame& frame, const std::vector<cast::Suitor>& suitors);

}  // namespace vow
