#pragma once

#include <vector>

#include "content/cast/Wardrobe.h"
#include "content/kit/animals/Breed.h"
#include "game/wardrobe/closet/Appearances.h"

namespace vow {

namespace cast {

struct PetOffer {
  Breed breed;
  Cost cost;
};

/// The pet closet's items from index 1 on; 0 is no pet. Saves name a pet by that index, so the order stays.
const std::vector<PetOffer>& PetOffers();

}  // namespace cast

/// An object that holds every pet of the closet, and shows the one that the player has chosen, if any.
Pet_MainCharacterAppearance& BuildChosenPet(Object& parent, Vec3 position = {}, float yaw = 0);

}  // namespace vow
