/*
 * Builds the two people of one story as plain Person values: a sly groom and a shy bride, each
 * with an expression taken from the shared resting faces.
 */
#include "content/cast/stories/LyingCouple.h"
#include "content/cast/RestingFaces.h"

namespace vow::cast {

Person LyingGroom() {
  return {.name = "Rex",
          .build = Build::Thin,
          .skin = skin::kPeach,
          .face = {.jaw = Jaw::Pointed, .iris = 0x3C7FD0, .rest = kSly},
          .hair = {HairStyle::Slick, hair::kBlack},
          .outfit = {Garment::Tuxedo, 0xF08A3C, 0x8A3C2C, 0x7445B8},
          .accessories = {{Item::Sash}}};
}

// Her gown names no colours and so keeps the outfit's defaults, while the groom's tuxedo spells
// out three.
Person TrustingBride() {
  return {.name = "Ivy",
          .build = Build::Woman,
          .height = 0.94f,
          .skin = skin::kDeep,
          .face = {.lipstick = 0xD0385A, .rest = kShy},
          .hair = {HairStyle::Buns, hair::kBrown},
          .outfit = {Garment::BallGown},
          .accessories = {{Item::Veil}, {Item::HairFlower}},
          .held = Held::Bouquet};
}

}  // namespace vow::cast
