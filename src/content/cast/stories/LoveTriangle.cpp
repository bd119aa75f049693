#include "content/cast/stories/LoveTriangle.h"
#include "content/cast/RestingFaces.h"

namespace vow::cast {

Person CheatingGroom() {
  return {.name = "Lance",
          .skin = skin::kPeach,
          .face = {.whiskers = Whiskers::Moustache, .iris = 0x3F9A6A, .rest = kSly},
          .hair = {HairStyle::Pompadour, hair::kGinger},
          .outfit = {Garment::Tuxedo, 0x2FB4A4, 0x1F7A80, 0xFFC94A},
          .accessories = {{Item::Buttonhole}}};
}

Person CheatedBride() {
  return {.name = "Nora",
          .build = Build::Woman,
          .skin = skin::kBrown,
          .face = {.lipstick = 0xD0385A, .rest = kGentle},
          .hair = {HairStyle::Ringlets, hair::kBlack},
          .outfit = {Garment::TieredGown},
          .accessories = {{Item::Veil}, {Item::Tiara}},
          .held = Held::Bouquet};
}

Person Baker() {
  return {.name = "Bonnie",
          .build = Build::Woman,
          .face = {.lipstick = 0xE8284E},
          .hair = {HairStyle::Ponytail, hair::kBlond},
          .outfit = {Garment::Maid, 0xFF6F9E},
          .accessories = {{Item::ChefHat}}};
}

}  // namespace vow::cast
