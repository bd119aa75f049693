/*
 * Builds a groom and a bride as Partner values, which wrap a Person with an age and two traits; a
 * caller that wants the figure alone takes the person out, as StoryPeople does.
 */
#include "content/cast/stories/PhotoCouple.h"

namespace vow::cast {

Partner PhotoGroom() {
  return {{.name = "Ferdie",
           .build = Build::Thin,
           .skin = skin::kPeach,
           .face = {.nose = Nose::Big, .iris = 0x4A7FD0},
           .hair = {HairStyle::Curl, hair::kBlack},
           .outfit = {Garment::Tuxedo, 0x2E3350},
           .accessories = {{Item::RoundGlasses}, {Item::Buttonhole}}},
          31,
          {{{"Blinks in photos"}, {"Very proud"}}}};
}

// Her traits are bare text, like the groom's, without the Good or Bad that MaskedCouple uses.
Partner PhotoBride() {
  return {{.name = "Rosalind",
           .build = Build::Woman,
           .skin = skin::kBrown,
           .face = {.iris = 0x5A3A20, .lipstick = 0xD93D6A},
           .hair = {HairStyle::Updo, hair::kBlack},
           .outfit = {Garment::SlimGown, kWhite, kWhite, 0xF7B6CF},
           .accessories = {{Item::HairFlower}, {Item::Earrings}}},
          29,
          {{{"Strikes poses"}, {"Has a best side"}}}};
}

}  // namespace vow::cast
