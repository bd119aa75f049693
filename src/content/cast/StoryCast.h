#pragma once

#include "content/kit/figure/Person.h"

// The people of the mafia's, the thief's, the alien's, the poor man's and the vampire's weddings.
namespace vow::cast {

Person Florist();
/// One of the mafia boss's two, 0 or 1.
Person Henchman(int number);
Person ShadyGroom();
Person ShadyBride();
/// In his disguise.
Person AlienGroom();
Person EntrancedBride();
Person PoorGroom();
Person PoorBride();
/// The poor groom, once he has won.
Person LuckyGroom();
Person VampireBride();

std::vector<Person> StoryCast();

}  // namespace vow::cast
