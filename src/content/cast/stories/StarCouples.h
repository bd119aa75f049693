#pragma once

#include "content/kit/figure/Person.h"

// The two couples who ask the witch's sphere: a Leo and a Libra whom the stars bless, and a Scorpio and an Aries
// whom they do not.
namespace vow::cast {

Person Leo();
Person Libra();
Person Scorpio();
Person Aries();
// Day 53's: a Taurus and a Cancer whom the stars bless, and a Gemini and a Capricorn whom they do not.
Person Taurus();
Person Cancer();
Person Gemini();
Person Capricorn();

}  // namespace vow::cast
