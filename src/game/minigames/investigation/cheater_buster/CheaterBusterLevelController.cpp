/*
 * Hands the base intro the rules component that it checks and later enables.
 */
#include "game/minigames/investigation/cheater_buster/CheaterBusterLevelController.h"

#include "game/minigames/investigation/cheater_buster/CheaterBusterController.h"

namespace vow {

// Defined here because converting to Ref<Behaviour> needs the full class, which the header only
// declares.
Ref<Behaviour> CheaterBusterLevelController::Rules() const { return levelControl; }

}  // namespace vow
