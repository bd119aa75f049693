#pragma once

#include <vector>

#include "content/kit/figure/Person.h"

namespace vow::cast {

/// The bride who brings the photo of the one guest she will not have.
Person ListBride();
Person ListGroom();
/// The bride's ex, who is not to come in: a ginger mohawk, a walrus moustache and shades, as on her photo.
Person BannedEx();
/// The pop star who turns up uninvited, with a panel of her own.
Person Glitzara();
/// The cop at the door.
Person DoorCop();
/// Invited guests, none like the banned one.
std::vector<Person> InvitedGuests();
/// The bride's father, who sets the rule at the door on the day of cards.
Person RuleFather();
/// A lad of sixteen in his father's suit, with a moustache drawn on.
Person TeenInASuit();
/// Who is on the forger's card: anyone but the forger.
Person ForgedFace();
/// Eighteen this very week, and in by a whisker.
Person JustEighteen();
/// The oldest guest at the door, and the last.
Person GrandpaJoe();

}  // namespace vow::cast
