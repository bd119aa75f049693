#pragma once

#include <vector>

namespace vow {

/// Who comes on an ordinary day: one or two turns of the roster, counted through the whole game, that follow on from
/// those of the day before.
std::vector<int> RosterTurnsOf(int day);

}  // namespace vow
