/*
 * Describes the three figures of a love triangle as Person values, built afresh at each call.
 * Fields are named in the order in which Person declares them, as the language demands, and those
 * left out keep Person's defaults.
 */
#include "content/cast/stories/Sweethearts.h"
#include "content/cast/RestingFaces.h"

namespace vow::cast {

// His resting face is written out here, not taken from the shared ones, so edits to those leave it
// alone.
Person Dithering() {
  return {.name = "Rico",
          .skin = skin::kTan,
          .face = {.jaw = Jaw::Square, .iris = 0x5A3A20, .rest = {.browTilt = -0.05f, .browLift = 0.04f}},
          .hair = {HairStyle::Slick, hair::kBlack},
          .outfit = {Garment::Suit, 0xF2F0F7, 0xC4A2DC, 0x7445B8},
          .accessories = {{Item::Buttonhole}}};
}

// The flower repeats the sundress's third colour; change the two together.
Person Sweetheart() {
  return {.name = "Ivy",
          .build = Build::Woman,
          .skin = skin::kPeach,
          .face = {.iris = 0x3F9A6A, .freckles = true, .rest = kGentle},
          .hair = {HairStyle::Braid, hair::kGinger},
          .outfit = {Garment::Sundress, 0x8CE6B4, kWhite, 0xFF9DBB},
          .accessories = {{Item::HairFlower, 0xFF9DBB}},
          .held = Held::Bouquet};
}

// One gold, 0xFFC94A, runs through the gown, necklace and earrings.
Person Glamour() {
  return {.name = "Roxy",
          .build = Build::Woman,
          .skin = skin::kFair,
          .face = {.iris = 0x7A4AC8, .lipstick = 0xC8185A, .rest = kSly},
          .hair = {HairStyle::Flip, hair::kBlond},
          .outfit = {Garment::MermaidGown, 0xE8285E, 0xFFC94A, 0xFFC94A},
          .accessories = {{Item::Shades}, {Item::Necklace, 0xFFC94A}, {Item::Earrings, 0xFFC94A}}};
}

}  // namespace vow::cast
