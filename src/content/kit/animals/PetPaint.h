#pragma once

#include "content/kit/animals/Breed.h"
#include "engine/render/Material.h"

namespace vow {

enum class PetMouth { Shut, Ajar, Panting };

/// Markings, cheeks and brows, for a head that has been through ProjectFace.
Overlay PetFaceMarkings(const Breed& breed);
Overlay PetMouthOverlay(PetSpecies species, PetMouth mouth);

/// The markings of the body, legs and tail, seen from the side: the texture coordinates are z and y in metres.
Overlay PetCoatMarkings(const Breed& breed);

}  // namespace vow
