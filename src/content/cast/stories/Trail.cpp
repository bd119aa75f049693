/*
 * Describes the bride, groom and other woman of a story about a straying fiancé. Each function
 * returns a new Person and keeps no state, so they can be called in any order.
 */
#include "content/cast/stories/Trail.h"

#include "content/cast/RestingFaces.h"

namespace vow::cast {

Person WorriedBride() {
  return {.name = "Mia",
          .build = Build::Woman,
          .skin = skin::kFair,
          .face = {.iris = 0x3F7AC8, .freckles = true, .rest = kShy},
          .hair = {HairStyle::Ponytail, hair::kBrown},
          .outfit = {Garment::TieredGown, kWhite, 0xFFE0EC, 0xFF9DBB},
          .accessories = {{Item::Veil}},
          .held = Held::Bouquet};
}

// He wears a sweater, not a wedding suit, and shares the resting face kSly with OtherWoman(), so
// an edit to that face changes both.
Person StrayingGroom() {
  return {.name = "Brad",
          .skin = skin::kPeach,
          .face = {.jaw = Jaw::Square, .iris = 0x5A3A20, .rest = kSly},
          .hair = {HairStyle::Quiff, hair::kBlond},
          .outfit = {Garment::Sweater, 0x4F86F2, 0xF2F0F7, 0x2F48A4},
          .accessories = {{Item::Shades}}};
}

// The earrings repeat the dress's second colour, 0xFFC94A; recolour them together.
Person OtherWoman() {
  return {.name = "Chloe",
          .build = Build::Woman,
          .skin = skin::kTan,
          .face = {.iris = 0x6A3A20, .lipstick = 0xE0306A, .rest = kSly},
          .hair = {HairStyle::Long, hair::kBlack},
          .outfit = {Garment::Dress, 0xFF6FA8, 0xFFC94A, 0xC42F62},
          .accessories = {{Item::SunHat, 0xFFE9A8}, {Item::Earrings, 0xFFC94A}}};
}

}  // namespace vow::cast
