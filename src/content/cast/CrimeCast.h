#pragma once

#include "content/cast/Roster.h"

// The people of the wanted man's day, the card check and the bribe.
namespace vow::cast {

/// The cake thief, in his stripes.
Person CakeThief();
Person Inspector();
/// The rightful owner of the forger's card.
Person Granny();

/// The cake thief, hardly disguised, and his bride.
CoupleProfile WantedCouple();
CoupleProfile ForgerCouple();
CoupleProfile BribingCouple();

std::vector<Person> CrimeCast();

}  // namespace vow::cast
