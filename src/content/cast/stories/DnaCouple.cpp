#include "content/cast/stories/DnaCouple.h"
#include "content/cast/RestingFaces.h"

namespace vow::cast {

Person DoubtingGroom() {
  return {.name = "Gary",
          .build = Build::Thin,
          .skin = skin::kFair,
          .face = {.iris = 0x5A8FE0},
          .hair = {HairStyle::Parted, hair::kBlond},
          .outfit = {Garment::Suit, 0x5C6BC8}};
}

Person SecretiveBride() {
  return {.name = "Tina",
          .build = Build::Woman,
          .skin = skin::kFair,
          .face = {.iris = 0x63392A, .lipstick = 0xD8456A, .rest = kGentle},
          .hair = {HairStyle::Wavy, hair::kChestnut},
          .outfit = {Garment::Dress, 0xFF9EC4}};
}

}  // namespace vow::cast
