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

Person Friend() {
  return {.name = "Juno",
          .build = Build::Woman,
          .skin = skin::kBrown,
          .face = {.lipstick = 0xD8506A},
          .hair = {HairStyle::Afro, hair::kBlack},
          .outfit = {Garment::Sundress, 0x3FC1B0},
          .accessories = {{Item::SunHat, 0xF5E1A8}}};
}

}  // namespace vow::cast
