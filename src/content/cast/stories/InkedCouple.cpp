#include "content/cast/stories/InkedCouple.h"

#include "content/cast/RestingFaces.h"

namespace vow::cast {

Person InkedGroom() {
  return {.name = "Brock",
          .build = Build::Strong,
          .skin = skin::kTan,
          .face = {.jaw = Jaw::Square, .whiskers = Whiskers::Stubble},
          .hair = {HairStyle::Mohawk, hair::kBlack},
          .outfit = {Garment::Shirt, 0x2F2F3A, 0x1F1F28},
          .accessories = {{Item::Chain}}};
}

CoupleProfile InkedCouple() {
  return {.man = {InkedGroom(), 31, {Good("Big softie"), Good("Honest")}},
          .woman = {{.name = "Bella",
                     .build = Build::Woman,
                     .skin = skin::kFair,
                     .face = {.iris = 0x3F7FC8, .lipstick = 0xC8285A, .rest = kShy},
                     .hair = {HairStyle::Wavy, hair::kGinger},
                     .outfit = {Garment::SlimGown},
                     .accessories = {{Item::Veil}},
                     .held = Held::Bouquet},
                    29,
                    {Good("Forgiving"), Good("Loves rock")}},
          .approve = true,
          .opening = {Who::Woman, {"He says his arm has a new story now.", "I don't mind. I love him!"}},
          .approved = {Who::Man, {"Best day ever! Bella forever!"}},
          .refused = {Who::Woman, {"Not even with a clean arm?!"}}};
}

}  // namespace vow::cast
