#include "content/cast/stories/ForgedCard.h"

namespace vow::cast {

Person Inspector() {
  return {.name = "Inspector Dot",
          .build = Build::Curvy,
          .skin = skin::kBrown,
          .face = {.lipstick = 0xB82848, .rest = {.lid = 0.26f, .browTilt = 0.04f}},
          .hair = {HairStyle::Bob, hair::kBlack},
          .outfit = {Garment::TrenchCoat},
          .accessories = {{Item::Fedora, 0xB88A58}}};
}

Person Granny() {
  return {.name = "Granny Edna",
          .build = Build::Curvy,
          .age = Age::Old,
          .face = {.lipstick = 0xE8688A, .rest = {.blush = 0.5f}},
          .hair = {HairStyle::Beehive, hair::kSnow},
          .outfit = {Garment::Dress, 0xB08CFF},
          .accessories = {{Item::CatGlasses}, {Item::Necklace}}};
}

CoupleProfile ForgerCouple() {
  return {.man = {{.name = "Frankie",
                   .build = Build::Thin,
                   .skin = skin::kTan,
                   .face = {.jaw = Jaw::Pointed,
                            .whiskers = Whiskers::Moustache,
                            .rest = {.lid = 0.24f, .mouth = Mouth::Grin}},
                   .hair = {HairStyle::Pompadour, hair::kBlack},
                   .outfit = {Garment::Suit, 0xF08A3C, 0xC8602A, 0x2FB4C4}},
                  29,
                  {{{"Twelve names", false}, {"Inky fingers", false}}}},
          .woman = {{.name = "Belle",
                     .build = Build::Woman,
                     .face = {.iris = 0x3F9A6A, .lipstick = 0xE8486E},
                     .hair = {HairStyle::Flip, hair::kBlond},
                     .outfit = {Garment::BallGown},
                     .accessories = {{Item::Veil}, {Item::Tiara}},
                     .held = Held::Bouquet},
                    28,
                    {{{"Romantic"}, {"Generous"}}}},
          .approve = false,
          .approved = {Who::Man, {"Thank you, dearie! I mean... thanks."}},
          .refused = {Who::Man, {"Wait! I have eleven more cards!"}}};
}

}  // namespace vow::cast
