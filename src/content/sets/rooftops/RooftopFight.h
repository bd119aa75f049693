#pragma once

#include "content/kit/figure/Figure.h"
#include "content/sets/rooftops/Rooftops.h"

namespace vow {

class Superhero_GameFlow;
class Superhero_TutorialController;

/// The fight on the roofs: the heroine in her costume on the object that carries her from roof to roof, her three
/// skills on their toggles, the aliens of each roof and the boss on the last, and the screen with the bars and hints.
struct RooftopFight {
  Object& root;  ///< Holds all of it, and its MinigameEndCheck.
  Superhero_GameFlow& flow;
  Superhero_TutorialController& tutorial;
  Figure heroine;
};

RooftopFight AddRooftopFight(const Rooftops& set, Object& level);

}  // namespace vow
