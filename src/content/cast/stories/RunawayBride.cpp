/*
 * Builds the bride who is about to marry the wrong man and the boyfriend she left, as two
 * independent Person values.
 */
#include "content/cast/stories/RunawayBride.h"

namespace vow::cast {

Person RunawayBride() {
  // Only the brows are moved from the default expression, by -0.05.
  return {.name = "Bella",
          .build = Build::Woman,
          .skin = skin::kPeach,
          .face = {.iris = 0x6A4AC0, .lipstick = 0xF2487A, .rest = {.browTilt = -0.05f}},
          .hair = {HairStyle::Long, hair::kBlack},
          .outfit = {Garment::BallGown},
          .accessories = {{Item::Veil}, {Item::Earrings}},
          .held = Held::Bouquet};
}

Person FormerBoyfriend() {
  // One of the suitors is also called Leo, so the name does not identify him.
  return {.name = "Leo",
          .build = Build::Man,
          .skin = skin::kFair,
          .face = {.iris = 0x2FA884},
          .hair = {HairStyle::Mop, hair::kGinger},
          .outfit = {Garment::Hoodie, 0x6CC6FA, 0xFFF0E8},
          .accessories = {{Item::Backpack}}};
}

}  // namespace vow::cast
