#pragma once

#include "content/kit/animals/Breed.h"
#include "content/kit/modelling/Shape.h"

namespace vow {

inline constexpr int kPetFaceSlot = 0;
inline constexpr int kPetCoatSlot = 1;

/// The whole animal standing, bound to the joints of PetFrame.
Shape PetShape(const Breed& breed);

}  // namespace vow
