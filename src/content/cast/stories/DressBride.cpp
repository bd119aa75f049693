#include "content/cast/stories/DressBride.h"

namespace vow::cast {

CoupleProfile DressCouple() {
  const Person bride{.name = "Dottie",
                     .build = Build::Woman,
                     .skin = skin::kTan,
                     .face = {.iris = 0x3FA070, .lipstick = 0xE8486E, .freckles = true},
                     .hair = {HairStyle::Buns, hair::kChestnut},
                     .outfit = {Garment::TieredGown, kWhite, kWhite, 0xFFC94A},
                     .accessories = {{Item::Veil}, {Item::Necklace}}};
  const Person groom{.name = "Angus",
                     .skin = skin::kPeach,
                     .face = {.nose = Nose::Broad, .iris = 0x3C7FD0},
                     .hair = {HairStyle::Mop, hair::kGinger},
                     .outfit = {Garment::Waistcoat, 0x3E9A72},
                     .accessories = {{Item::Buttonhole}}};
  return {.man = {groom, 29, {{{"Kind to animals"}, {"Owns the goat", false}}}},
          .woman = {bride, 27, {{{"Forgiving"}, {"Best dressed"}}}},
          .opening = {Who::Woman, {"Look, it's the dress you made me! 😍", "And the goat is staying at home."}},
          .approved = {Who::Man, {"She looks good enough to eat. Don't tell the goat."}},
          .refused = {Who::Woman, {"But you sewed it yourself! 😭"}}};
}

Person BrideWithoutDress() {
  Person bride = DressCouple().woman.person;
  bride.outfit = {Garment::Overalls, 0x5C9CE8, 0xFFE08A};
  bride.accessories = {{Item::Veil}};
  return bride;
}

}  // namespace vow::cast
