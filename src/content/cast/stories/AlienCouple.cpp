#include "content/cast/stories/AlienCouple.h"
#include "content/cast/Cast.h"

namespace vow::cast {

Person AlienGroom() {
  Person groom = Alien();
  groom.name = "Bob Human";
  groom.height = 1;
  groom.face.whiskers = Whiskers::Walrus;
  groom.hair.color = hair::kGinger;
  groom.outfit = {Garment::Tuxedo, 0x7A5CE0, 0xC9D4EE, 0xFF6FC0};
  return groom;
}

Person EntrancedBride() {
  return {.name = "Luna",
          .build = Build::Woman,
          .skin = skin::kBrown,
          .face = {.lipstick = 0xD0385A, .rest = {.eyes = Eye::Dizzy, .mouth = Mouth::Grin}},
          .hair = {HairStyle::Buns, hair::kBlack},
          .outfit = {Garment::TieredGown},
          .accessories = {{Item::Veil}, {Item::Necklace}},
          .held = Held::Bouquet,
          .voice = Voice{.pitch = 225, .pace = 5.5f, .melody = 0}};
}

}  // namespace vow::cast
