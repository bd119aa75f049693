#pragma once

#include "content/kit/figure/Person.h"

// Each call gives a fresh description, to be changed freely before it is built.
namespace vow::cast {

/// The officiant, whom the player is.
Person Heroine();
Person Boss();

Person Bride();
Person Groom();
Person Vampire();
Person Alien();
Person MafiaBoss();
Person Superhero();
Person OldMan();
Person Maid();
Person Baby();
Person Policeman();
Person Doctor();
Person Prisoner();
Person Thief();
Person Witch();
Person Chef();
Person Beggar();

/// All of the above.
std::vector<Person> Everyone();

/// Someone for a crowd. The same number gives the same person, and neighbours differ.
Person Guest(int number);

}  // namespace vow::cast
