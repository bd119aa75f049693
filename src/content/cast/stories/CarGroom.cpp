#include "content/cast/stories/CarGroom.h"

namespace vow::cast {

Person CarGroom() {
  return {.name = "Ravi",
          .skin = skin::kBrown,
          .face = {.jaw = Jaw::Square, .iris = 0x3A2A20},
          .hair = {HairStyle::Quiff, hair::kBlack},
          .outfit = {Garment::Tuxedo, 0x3C5CC0},
          .accessories = {{Item::Buttonhole}}};
}

}  // namespace vow::cast
