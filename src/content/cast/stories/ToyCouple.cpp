/*
 * Describes a collector and his life-sized toy as two independent Person values, made anew at each
 * call.
 */
#include "content/cast/stories/ToyCouple.h"
#include "content/cast/RestingFaces.h"

namespace vow::cast {

// Build and skin are left to Person's defaults.
Person Collector() {
  return {.name = "Norbert",
          .face = {.nose = Nose::Broad, .iris = 0x4A80B0, .freckles = true, .rest = kShy},
          .hair = {HairStyle::Mop, hair::kChestnut},
          .outfit = {Garment::Tuxedo, 0x5A6CE0, 0xFF9DBB, 0xFF5C9A},
          .accessories = {{Item::SquareGlasses}, {Item::Buttonhole}}};
}

// Skin and hair are raw colours here, so edits to the shared palettes do not reach her. She is
// also the one of the pair with a voice of her own.
Person StarPrincess() {
  return {.name = "Zuzu",
          .build = Build::Woman,
          .skin = 0xFFDCC4,
          .face = {.iris = 0x9A55E8, .lipstick = 0xFF5C9A, .rest = {.blush = 0.6f}},
          .hair = {HairStyle::Long, 0xC88CFF},
          .outfit = {Garment::BallGown, 0xFFE066, 0xFF6FC0, 0xFF6FC0},
          .accessories = {{Item::CatEars}, {Item::Tiara}, {Item::Wings}},
          .voice = Voice{.pitch = 420, .pace = 9, .melody = 0}};
}

}  // namespace vow::cast
