#pragma once

#include "content/cast/Actor.h"
#include "content/sets/park/Park.h"
#include "game/minigames/investigation/cheater_buster/CheaterBusterController.h"

namespace vow {

/// Who is followed along the park's path.
struct SneakCast {
  Person groom;
  Person other;  ///< The woman he meets.
};

struct Sneak {
  CheaterBusterController& rules;  ///< Disabled.
  Object& firstCamera;             ///< On the pair; hidden.
};

/// The heroine creeps along the park's path after a pair who wait, arm in arm, at its end; the needle of suspicion,
/// the warning, the photo button and the flash go on screens under `level`.
Sneak AddSneak(const Park& park, Object& level, const SneakCast& cast);

}  // namespace vow
