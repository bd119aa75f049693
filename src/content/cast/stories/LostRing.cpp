#include "content/cast/stories/LostRing.h"
#include "content/cast/RestingFaces.h"

namespace vow::cast {

Person RinglessBride() {
  return {.name = "Priya",
          .build = Build::Woman,
          .skin = skin::kBrown,
          .face = {.iris = 0x4A2818, .lipstick = 0xD0385A, .rest = {.browTilt = -0.06f, .browLift = 0.04f}},
          .hair = {HairStyle::Updo, hair::kBlack},
          .outfit = {Garment::BallGown, kWhite, 0xFFC94A, 0xFF9DBB},
          .accessories = {{Item::Veil}, {Item::Earrings, 0xFFC94A}},
          .held = Held::Bouquet};
}

}  // namespace vow::cast
