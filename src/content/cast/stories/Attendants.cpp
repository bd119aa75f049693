#include "content/cast/stories/Attendants.h"

namespace vow::cast {

Person FlowerGirl() {
  return {.name = "Tilly",
          .build = Build::Woman,
          .age = Age::Child,
          .skin = skin::kTan,
          .hair = {HairStyle::Pigtails, hair::kChestnut},
          .outfit = {Garment::Sundress, 0xFFD24A},
          .accessories = {{Item::Garland}}};
}

Person PageBoy() {
  return {.name = "Pip",
          .age = Age::Child,
          .face = {.freckles = true},
          .hair = {HairStyle::Mop, hair::kGinger},
          .outfit = {Garment::Waistcoat, 0x4F86F2}};
}

}  // namespace vow::cast
