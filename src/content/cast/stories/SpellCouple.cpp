/*
 * Builds a bride and two looks of the same groom, under the spell and free of it. The two grooms
 * are written out separately, so their shared name, build and hair colour have to be kept in step
 * by hand.
 */
#include "content/cast/stories/SpellCouple.h"

#include "content/cast/Cast.h"

namespace vow::cast {

Person SpellBride() {
  return {.name = "Marigold",
          .build = Build::Woman,
          .skin = skin::kTan,
          .face = {.iris = 0x5A8A3A, .lipstick = 0xD94A7A, .rest = {.blush = 0.3f}},
          .hair = {HairStyle::Wavy, hair::kGinger},
          .outfit = {Garment::BallGown, 0xF4EAFF, 0xB88CFF},
          .accessories = {{Item::HairFlower, 0xB88CFF}}};
}

// His greenish skin is a colour of its own, where the cured groom uses skin::kFair.
Person BewitchedGroom() {
  return {.name = "Basil",
          .build = Build::Man,
          .skin = 0xC8D8A8,
          .face = {.nose = Nose::Broad, .rest = {.lid = 0.35f, .eyes = Eye::Dizzy, .mouth = Mouth::Wobble}},
          .hair = {HairStyle::Mop, hair::kChestnut},
          .outfit = {Garment::Sweater, 0x8A9A6A, 0x6A7A4A}};
}

// The buttonhole's 0xB88CFF is also the colour of the bride's hair flower.
Person HandsomeGroom() {
  return {.name = "Basil",
          .build = Build::Man,
          .skin = skin::kFair,
          .face = {.jaw = Jaw::Square, .rest = {.mouth = Mouth::Grin}},
          .hair = {HairStyle::Pompadour, hair::kChestnut},
          .outfit = {Garment::Tuxedo, 0x2C2878, 0xFFFFFF, 0xFFC94A},
          .accessories = {{Item::Buttonhole, 0xB88CFF}}};
}

}  // namespace vow::cast
