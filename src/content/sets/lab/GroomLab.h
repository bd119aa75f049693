#pragma once

#include "content/cast/Actor.h"
#include "content/cast/MadeMan.h"

namespace vow {

struct Day;
class CreateYourManController;

/// The vat where the groom is made, in the laboratory: the man on his pedestal, the potion stand, the syringe, the
/// stage cameras and the buttons, all wired to the rules on `day.level`. The scientist's lines are the script's.
struct GroomLab {
  MadeMan man;
  Actor scientist;
  CreateYourManController& intro;
};

GroomLab BuildGroomLab(const Day& day);

}  // namespace vow
