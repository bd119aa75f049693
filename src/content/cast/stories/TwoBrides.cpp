/*
 * Describes a groom and his two rival brides as Person values that share nothing but palette and
 * resting-face constants. Each call makes a new figure.
 */
#include "content/cast/stories/TwoBrides.h"
#include "content/cast/RestingFaces.h"

namespace vow::cast {

// The top hat repeats the tuxedo's first colour, 0x3A4A9A, so that they read as one outfit.
Person Greedy() {
  return {
      .name = "Hank",
      .skin = skin::kFair,
      .face = {.nose = Nose::Big, .whiskers = Whiskers::Moustache, .iris = 0x4A80B0, .rest = {.mouth = Mouth::Grin}},
      .hair = {HairStyle::Quiff, hair::kChestnut},
      .outfit = {Garment::Tuxedo, 0x3A4A9A, kWhite, 0xFFC94A},
      .accessories = {{Item::TopHat, 0x3A4A9A}, {Item::Buttonhole}}};
}

// The gown names no colours and so keeps the outfit's defaults.
Person TrueBride() {
  return {.name = "Daisy",
          .build = Build::Woman,
          .skin = skin::kTan,
          .face = {.iris = 0x5A3A20, .rest = kGentle},
          .hair = {HairStyle::Wavy, hair::kBrown},
          .outfit = {Garment::TieredGown},
          .accessories = {{Item::Veil}, {Item::HairFlower, 0xFFF2A8}},
          .held = Held::Bouquet};
}

// Two colours are given for the gown, so the third stays at its default. Unlike TrueBride(), she
// is given nothing to hold.
Person CakeBride() {
  return {.name = "Crystal",
          .build = Build::Woman,
          .skin = skin::kDeep,
          .face = {.iris = 0x4A2818, .lipstick = 0x9A2A8A, .rest = kBored},
          .hair = {HairStyle::Afro, hair::kBlack},
          .outfit = {Garment::SlimGown, 0xFFF2FA, 0xC4A2DC},
          .accessories = {{Item::Tiara}, {Item::Necklace}}};
}

}  // namespace vow::cast
