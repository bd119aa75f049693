#pragma once

#include "content/screens/Day.h"

namespace vow {

struct Person;

/// The barber's chair where `who`'s beard comes off, piece by piece, built hidden under `day.level`, well away from the
/// walk. Returns its root, to be shown when he is taken up on his offer.
Object& AddBarberShop(const Day& day, const Person& who);

}  // namespace vow
