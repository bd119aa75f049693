#include "content/cast/stories/CakeThief.h"

namespace vow::cast {

Person CakeThief() {
  return {.name = "Jake the Cake",
          .build = Build::Man,
          .skin = skin::kPeach,
          .face = {.jaw = Jaw::Heavy,
                   .nose = Nose::Broad,
                   .whiskers = Whiskers::Goatee,
                   .browWeight = 1.5f,
                   .rest = {.lid = 0.2f, .browTilt = 0.06f, .mouth = Mouth::Smirk}},
          .hair = {HairStyle::Mohawk, 0x35B86A},
          .outfit = {Garment::Prisoner},
          .accessories = {{Item::EyePatch}},
          .voice = voice::kBrute};
}

CoupleProfile WantedCouple() {
  Person groom = CakeThief();
  groom.name = "Not Jake";
  groom.outfit = {Garment::Tuxedo, 0x7445B8, 0x54308C, 0xFF7FA6};
  return {.man = {groom, 35, {{{"Sweet tooth", false}, {"No fixed abode", false}}}},
          .woman = {{.name = "Candy",
                     .build = Build::Curvy,
                     .face = {.iris = 0x3C9AD0, .lipstick = 0xE8486E, .freckles = true},
                     .hair = {HairStyle::Ringlets, hair::kPink},
                     .outfit = {Garment::TieredGown},
                     .accessories = {{Item::Veil}, {Item::HairBow}},
                     .held = Held::Bouquet},
                    32,
                    {{{"Owns a bakery"}, {"Trusting"}}}},
          .approve = false};
}

}  // namespace vow::cast
