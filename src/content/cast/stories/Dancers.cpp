#include "content/cast/stories/Dancers.h"

namespace vow::cast {

Person NervousDancer() {
  return {.name = "Nia",
          .build = Build::Woman,
          .skin = skin::kBrown,
          .face = {.iris = 0x6B4A2A, .lipstick = 0xF2487A},
          .hair = {HairStyle::Ponytail, hair::kBlack},
          .outfit = {Garment::BallGown, 0xFF9DBB, 0xFFF0E8, 0xFFC94A},
          .accessories = {{Item::HairFlower}, {Item::Earrings}}};
}

}  // namespace vow::cast
