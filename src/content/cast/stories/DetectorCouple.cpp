#include "content/cast/stories/DetectorCouple.h"
#include "content/cast/RestingFaces.h"

namespace vow::cast {

Person SwearingGroom() {
  return {.name = "Duncan",
          .build = Build::Stout,
          .skin = skin::kFair,
          .face = {.jaw = Jaw::Round, .whiskers = Whiskers::Moustache, .iris = 0x5A8A3C, .rest = kGentle},
          .hair = {HairStyle::Crop, hair::kGinger},
          .outfit = {Garment::Suit, 0x4A6FD8, 0xFFFFFF, 0xF2487A},
          .accessories = {{Item::Buttonhole}}};
}

Person DoubtingBride() {
  return {.name = "Rosa",
          .build = Build::Woman,
          .height = 0.96f,
          .skin = skin::kBrown,
          .face = {.lipstick = 0xC02850, .rest = kCross},
          .hair = {HairStyle::Ponytail, hair::kBlack},
          .outfit = {Garment::SlimGown},
          .accessories = {{Item::Veil}, {Item::Earrings}},
          .held = Held::Bouquet};
}

}  // namespace vow::cast
