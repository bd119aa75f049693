#pragma once

#include "content/screens/Day.h"

namespace vow {

struct Person;

/// The tattoo parlour where `who`'s old flame comes off his arm with spray, sponge and laser, built hidden under
/// `day.level`, well away from the walk. Returns its root, to be shown when he is taken up on his offer.
Object& AddTattooParlour(const Day& day, const Person& who);

}  // namespace vow
