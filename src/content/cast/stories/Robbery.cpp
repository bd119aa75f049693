/*
 * Builds the people around two robberies: those robbed, two callers at the flat and the second
 * thief. The first four share the kGentle expression, so the faces of the two callers do not set
 * them apart from the bride; the burglar's smirk does set him apart.
 */
#include "content/cast/stories/Robbery.h"

#include "content/cast/RestingFaces.h"

namespace vow::cast {

Person RobbedBride() {
  return {.name = "Pearl",
          .build = Build::Woman,
          .skin = skin::kDeep,
          .face = {.iris = 0x5A3A2A, .lipstick = 0xE0406A, .rest = kGentle},
          .hair = {HairStyle::Updo, hair::kBlack},
          .outfit = {Garment::Robe, 0xFFB6D0, kWhite, 0xFF7FA6},
          .accessories = {{Item::HairFlower, 0xFF7FA6}}};
}

Person WindowCleaner() {
  return {.name = "Wes",
          .build = Build::Strong,
          .skin = skin::kPeach,
          .face = {.jaw = Jaw::Square, .whiskers = Whiskers::Stubble, .rest = kGentle},
          .hair = {HairStyle::Crop, hair::kBrown},
          .outfit = {Garment::Overalls, 0x58B0FF, 0xFFE27A},
          .accessories = {{Item::Cap, 0xFF8A55}}};
}

// Old age and grey hair are separate fields, so making someone look old takes both, here and in
// RobbedGranny.
Person PianoTuner() {
  return {.name = "Ottilie",
          .build = Build::Woman,
          .age = Age::Old,
          .skin = skin::kFair,
          .face = {.lipstick = 0xB0406A, .rest = kGentle},
          .hair = {HairStyle::Bob, hair::kGrey},
          .outfit = {Garment::SkirtSuit, 0x8CD860, kWhite},
          .accessories = {{Item::RoundGlasses}, {Item::Scarf, 0xFF7FA6}}};
}

Person RobbedGranny() {
  return {.name = "Nana Rosa",
          .build = Build::Curvy,
          .age = Age::Old,
          .skin = skin::kTan,
          .face = {.lipstick = 0xD0406A, .rest = kGentle},
          .hair = {HairStyle::Buns, hair::kSnow},
          .outfit = {Garment::Dress, 0x9A74F0, kWhite},
          .accessories = {{Item::RoundGlasses}, {Item::Necklace, 0xFFF4E4}}};
}

// His half-closed, smirking expression has the same values as ShadyBride's, but is written out in
// both places, so changing one leaves the other as it was. One of the suitors is also named Felix,
// so the name alone does not identify him.
Person CatBurglar() {
  return {.name = "Felix",
          .build = Build::Thin,
          .skin = skin::kFair,
          .face = {.jaw = Jaw::Pointed, .whiskers = Whiskers::Moustache, .rest = {.lid = 0.28f, .mouth = Mouth::Smirk}},
          .hair = {HairStyle::Slick, hair::kBlack},
          .outfit = {Garment::Tights, 0x2C2436, 0x2C2436},
          .accessories = {{Item::Beanie, 0x2C2436}, {Item::EyePatch}}};
}

}  // namespace vow::cast
