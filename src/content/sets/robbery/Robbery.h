#pragma once

#include <string>

#include "content/screens/Day.h"
#include "content/sets/robbery/RobberyStages.h"

namespace vow {

class Thief_Gameflow;

/// What differs between two robberies: whose flat, what she says, what was taken, and who is led away at the end.
struct RobberyCase {
  Person victim;
  std::string plea;  ///< Her one line, before the gate.
  FlatLook look;
  Loot inSofa, inUrn;
  Person thief;
  std::string caught, thanks;  ///< The cop's line, and hers, at the end.
};

/// A robbery day's flat, with the victim's plea, the gate, the x-ray search for the loot and the ending. The print
/// search and the match are the day's own: it sets the flow's `fingerPrintObjs`, `microscobeObjs` and
/// `magnyfyingGlass`.
struct Robbery {
  RobbedFlat flat;
  Thief_Gameflow& flow;
  Thief_TutorialController& hints;
  Object& ending;  ///< Shown by the match.
};

Robbery BuildRobbery(const Day& day, const RobberyCase& robbery);

}  // namespace vow
