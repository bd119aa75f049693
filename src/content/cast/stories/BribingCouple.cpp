#include "content/cast/stories/BribingCouple.h"

namespace vow::cast {

CoupleProfile BribingCouple() {
  return {.man = {{.name = "Lord Lolly",
                   .build = Build::Stout,
                   .face = {.jaw = Jaw::Heavy,
                            .whiskers = Whiskers::Moustache,
                            .iris = 0x3F9A6A,
                            .rest = {.lid = 0.3f, .mouth = Mouth::Smirk}},
                   .hair = {HairStyle::Slick, hair::kGinger},
                   .outfit = {Garment::Tuxedo, 0x1F9A6A, 0xFFC94A, 0xFFC94A},
                   .accessories = {{Item::Shades}, {Item::Chain}}},
                  48,
                  {{{"Never queues", false}, {"Never pays", false}}}},
          .woman = {{.name = "Margot",
                     .build = Build::Woman,
                     .skin = skin::kDeep,
                     .face = {.lipstick = 0xC81E48, .rest = {.lid = 0.3f}},
                     .hair = {HairStyle::Beehive, hair::kBlack},
                     .outfit = {Garment::MermaidGown, 0xFFF0C8, 0xFFC94A},
                     .accessories = {{Item::Earrings}, {Item::Necklace}}},
                    45,
                    {{{"Elegant"}, {"Loves his yacht", false}}}},
          .approve = false};
}

}  // namespace vow::cast
