#include "content/cast/stories/BouquetParty.h"

namespace vow::cast {

Person TossingBride() {
  return {.name = "Rosalie",
          .build = Build::Woman,
          .skin = skin::kTan,
          .face = {.iris = 0x5A3A20, .lipstick = 0xE8486E},
          .hair = {HairStyle::Wavy, hair::kBrown},
          .outfit = {Garment::MermaidGown, kWhite, kWhite, 0xFFC94A},
          .accessories = {{Item::Veil}, {Item::Earrings}},
          .held = Held::Bouquet};
}

Person BouquetFriend() {
  return {.name = "Maisie",
          .build = Build::Woman,
          .skin = skin::kPeach,
          .face = {.iris = 0x3FA070, .lipstick = 0xF2487A, .freckles = true},
          .hair = {HairStyle::Plaits, hair::kGinger},
          .outfit = {Garment::Sundress, 0xFFD24A, 0xFFF0E8},
          .accessories = {{Item::SunHat}, {Item::Necklace}}};
}

Person KeenUncle() {
  return {.name = "Uncle Bert",
          .skin = skin::kBrown,
          .face = {.nose = Nose::Broad, .whiskers = Whiskers::Moustache, .iris = 0x3A2A20},
          .hair = {HairStyle::Horseshoe, hair::kGrey},
          .outfit = {Garment::Waistcoat, 0x3E9A72},
          .accessories = {{Item::Buttonhole}}};
}

Person FourTimesBride() {
  return {.name = "Dolores",
          .build = Build::Woman,
          .skin = skin::kFair,
          .face = {.iris = 0x4F86F2, .lipstick = 0xB82444},
          .hair = {HairStyle::Bob, hair::kPink},
          .outfit = {Garment::SlimGown, 0x9A6BE8},
          .accessories = {{Item::Shades}, {Item::Necklace}, {Item::Earrings}}};
}

}  // namespace vow::cast
