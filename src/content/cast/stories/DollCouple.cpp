#include "content/cast/stories/DollCouple.h"
#include "content/cast/RestingFaces.h"

namespace vow::cast {

Person DollLover() {
  return {.name = "Gus",
          .skin = skin::kPeach,
          .face = {.nose = Nose::Broad, .iris = 0x3F9A6A, .rest = kShy},
          .hair = {HairStyle::Parted, hair::kGinger},
          .outfit = {Garment::Waistcoat, 0x8CB4F0, kWhite, 0xDE3563},
          .accessories = {{Item::RoundGlasses}, {Item::Buttonhole}}};
}

Person Doll() {
  return {.name = "Dolly",
          .build = Build::Woman,
          .height = 0.8f,
          .skin = 0xFFF0EA,
          .face = {.iris = 0x4A90E0,
                   .lipstick = 0xE8284E,
                   .browWeight = 0.5f,
                   .rest = {.lid = 0.05f, .blush = 1, .mouth = Mouth::Smile}},
          .hair = {HairStyle::Ringlets, hair::kBlond},
          .outfit = {Garment::Tutu, 0xFF9DBB, kWhite, 0xDE3563},
          .accessories = {{Item::HairBow, 0xDE3563}},
          .voice = Voice{.pitch = 520, .pace = 7, .melody = 0}};
}

}  // namespace vow::cast
