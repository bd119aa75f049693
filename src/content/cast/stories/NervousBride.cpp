/*
 * Builds a single Person, a shy and freckled bride in a sundress; whatever is left out here, such
 * as the lipstick, keeps its default.
 */
#include "content/cast/stories/NervousBride.h"
#include "content/cast/RestingFaces.h"

namespace vow::cast {

Person NervousBride() {
  return {.name = "Poppy",
          .build = Build::Woman,
          .height = 0.93f,
          .skin = skin::kPeach,
          .face = {.iris = 0x3C9A7A, .freckles = true, .rest = kShy},
          .hair = {HairStyle::Pigtails, hair::kGinger},
          .outfit = {Garment::Sundress, 0xFFB9CE, 0xFFFFFF, 0xF2487A},
          .accessories = {{Item::HairBow}}};
}

}  // namespace vow::cast
