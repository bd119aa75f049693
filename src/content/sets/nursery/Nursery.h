#pragma once

#include <string>
#include <vector>

#include "content/kit/figure/Person.h"
#include "game/minigames/investigation/whose_baby/BabyFind.h"

namespace vow {

struct Cradled {
  Person baby;
  Color blanket = 0xFFB9CE;
  bool theirs = false;
};

struct NurseryScript {
  Person man, woman;            ///< The parents, as in the hall.
  std::vector<Cradled> babies;  ///< Two or three.
  std::string joy;              ///< Hers, with the right baby.
  std::string dismay;           ///< His, with a wrong one.
};

/// The nursery with the babies in their cots, the browsing screens, and the parents, who hold the chosen baby at the
/// end. Its set lies under `place`, away from the hall, and its screens under `level`.
void AddNursery(Object& level, Object& place, BabyFind& find, const NurseryScript& script);

}  // namespace vow
