/*
 * Builds four couples, one person for each of eight star signs, as independent Person values. The
 * expressions follow the match: the two blessed couples pair kGentle with kShy, and the other two
 * pair kSly with kCross. Changing one of those shared faces therefore alters a person in both
 * couples of its kind.
 */
#include "content/cast/stories/StarCouples.h"

#include "content/cast/RestingFaces.h"

namespace vow::cast {

// His displayed name is Leon, while the suitor built by the other Leo function is named Leo. No
// build is given, so he has the default one, as Scorpio does.
Person Leo() {
  return {.name = "Leon",
          .skin = skin::kBrown,
          .face = {.jaw = Jaw::Square, .iris = 0x6A4420, .rest = kGentle},
          .hair = {HairStyle::Afro, hair::kChestnut},
          .outfit = {Garment::Tuxedo, 0xF5B93A, kWhite, 0x7A3E12},
          .accessories = {{Item::Buttonhole}}};
}

// She and Cancer, the brides of the blessed couples, hold a bouquet; Aries and Capricorn are given
// none.
Person Libra() {
  return {.name = "Lila",
          .build = Build::Woman,
          .skin = skin::kPeach,
          .face = {.iris = 0x4A7AC8, .rest = kShy},
          .hair = {HairStyle::Wavy, hair::kBlond},
          .outfit = {Garment::BallGown, 0xBFD8FF, kWhite, 0xFFC94A},
          .accessories = {{Item::Tiara, 0xFFC94A}},
          .held = Held::Bouquet};
}

Person Scorpio() {
  return {.name = "Scott",
          .skin = skin::kFair,
          .face = {.jaw = Jaw::Pointed, .iris = 0x3A3A48, .rest = kSly},
          .hair = {HairStyle::Slick, hair::kBlack},
          .outfit = {Garment::Suit, 0x2E2440, 0x8A1E3C, 0x1A1420},
          .accessories = {{Item::Shades}}};
}

// The earrings repeat 0xFFC94A, the gown's second colour, so the two should change together to
// keep the match.
Person Aries() {
  return {.name = "Ramona",
          .build = Build::Woman,
          .skin = skin::kTan,
          .face = {.iris = 0x6A3A20, .lipstick = 0xD8303A, .rest = kCross},
          .hair = {HairStyle::Pixie, hair::kGinger},
          .outfit = {Garment::SlimGown, 0xE83A3A, 0xFFC94A, 0x8A1E1E},
          .accessories = {{Item::Earrings, 0xFFC94A}}};
}

Person Taurus() {
  return {.name = "Bruno",
          .build = Build::Stout,
          .skin = skin::kTan,
          .face = {.jaw = Jaw::Heavy, .whiskers = Whiskers::Beard, .rest = kGentle},
          .hair = {HairStyle::Curly, hair::kBrown},
          .outfit = {Garment::Waistcoat, 0x5A8A3A, kWhite, 0x3A5A22},
          .accessories = {{Item::Buttonhole}}};
}

Person Cancer() {
  return {.name = "Coral",
          .build = Build::Woman,
          .skin = skin::kFair,
          .face = {.iris = 0x3A8AA0, .lipstick = 0xE0607A, .rest = kShy},
          .hair = {HairStyle::Ringlets, hair::kChestnut},
          .outfit = {Garment::TieredGown, 0xC8F0F8, kWhite, 0xF0C0D0},
          .accessories = {{Item::HairFlower, 0xFF8AB0}},
          .held = Held::Bouquet};
}

// The suit uses 0xF0D040 for both its first and its third colour, with the dark 0x303040 between
// them.
Person Gemini() {
  return {.name = "Jem",
          .build = Build::Thin,
          .skin = skin::kPeach,
          .face = {.iris = 0x6A6A20, .rest = kSly},
          .hair = {HairStyle::Spiky, hair::kBlond},
          .outfit = {Garment::Suit, 0xF0D040, 0x303040, 0xF0D040},
          .accessories = {{Item::StarGlasses}}};
}

Person Capricorn() {
  return {.name = "Carla",
          .build = Build::Woman,
          .skin = skin::kDeep,
          .face = {.iris = 0x4A3020, .lipstick = 0x7A2A4A, .rest = kCross},
          .hair = {HairStyle::Updo, hair::kBlack},
          .outfit = {Garment::SkirtSuit, 0x4A4A5A, kWhite, 0x2A2A3A},
          .accessories = {{Item::SquareGlasses}}};
}

}  // namespace vow::cast
