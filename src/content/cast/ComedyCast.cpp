/*
 * Describes the people of the comic weddings as fresh Person values, SuperGroom alone starting
 * from another description. The resting faces kGentle, kSly and kShy are each shared by two
 * figures here, so changing one alters both. ComedyCast collects all the figures in one list.
 */
#include "content/cast/ComedyCast.h"

#include "content/cast/Cast.h"
#include "content/cast/Couples.h"

namespace vow::cast {

// Works on a copy of Superhero, so the mask, cape and tights follow that description. The
// buttonhole is appended; assigning a new list instead would lose the cape.
Person SuperGroom() {
  Person groom = Superhero();
  groom.name = "Captain Vow";
  groom.accessories.push_back({Item::Buttonhole});
  return groom;
}

Person RescuedBride() {
  return {.name = "Tess",
          .build = Build::Woman,
          .face = {.iris = 0x3C9AD0, .lipstick = 0xE8486E, .freckles = true, .rest = kGentle},
          .hair = {HairStyle::Flip, hair::kGinger},
          .outfit = {Garment::BallGown},
          .accessories = {{Item::Veil}, {Item::CatGlasses}},
          .held = Held::Bouquet};
}

Person CheatingGroom() {
  return {.name = "Lance",
          .skin = skin::kPeach,
          .face = {.whiskers = Whiskers::Moustache, .iris = 0x3F9A6A, .rest = kSly},
          .hair = {HairStyle::Pompadour, hair::kGinger},
          .outfit = {Garment::Tuxedo, 0x2FB4A4, 0x1F7A80, 0xFFC94A},
          .accessories = {{Item::Buttonhole}}};
}

Person CheatedBride() {
  return {.name = "Nora",
          .build = Build::Woman,
          .skin = skin::kBrown,
          .face = {.lipstick = 0xD0385A, .rest = kGentle},
          .hair = {HairStyle::Ringlets, hair::kBlack},
          .outfit = {Garment::TieredGown},
          .accessories = {{Item::Veil}, {Item::Tiara}},
          .held = Held::Bouquet};
}

// The bride in WantedCouple is also called Candy, but she is a description of her own, so a change
// here does not reach her.
Person Baker() {
  return {.name = "Candy",
          .build = Build::Woman,
          .face = {.lipstick = 0xE8284E},
          .hair = {HairStyle::Ponytail, hair::kBlond},
          .outfit = {Garment::Maid, 0xFF6F9E},
          .accessories = {{Item::ChefHat}}};
}

Person Collector() {
  return {.name = "Norbert",
          .face = {.nose = Nose::Broad, .iris = 0x4A80B0, .freckles = true, .rest = kShy},
          .hair = {HairStyle::Mop, hair::kChestnut},
          .outfit = {Garment::Tuxedo, 0x5A6CE0, 0xFF9DBB, 0xFF5C9A},
          .accessories = {{Item::SquareGlasses}, {Item::Buttonhole}}};
}

// Her voice is set by hand: pitch 420 lies above the alien's 380, and melody is 0 where the alien
// has 2.
Person StarPrincess() {
  return {.name = "Zuzu",
          .build = Build::Woman,
          .skin = 0xFFDCC4,
          .face = {.iris = 0x9A55E8, .lipstick = 0xFF5C9A, .rest = {.blush = 0.6f}},
          .hair = {HairStyle::Long, 0xC88CFF},
          .outfit = {Garment::BallGown, 0xFFE066, 0xFF6FC0, 0xFF6FC0},
          .accessories = {{Item::CatEars}, {Item::Tiara}, {Item::Wings}},
          .voice = Voice{.pitch = 420, .pace = 9, .melody = 0}};
}

Person LyingGroom() {
  return {.name = "Rex",
          .build = Build::Thin,
          .skin = skin::kPeach,
          .face = {.jaw = Jaw::Pointed, .iris = 0x3C7FD0, .rest = kSly},
          .hair = {HairStyle::Slick, hair::kBlack},
          .outfit = {Garment::Tuxedo, 0xF08A3C, 0x8A3C2C, 0x7445B8},
          .accessories = {{Item::Sash}}};
}

Person TrustingBride() {
  return {.name = "Ivy",
          .build = Build::Woman,
          .height = 0.94f,
          .skin = skin::kDeep,
          .face = {.lipstick = 0xD0385A, .rest = kShy},
          .hair = {HairStyle::Buns, hair::kBrown},
          .outfit = {Garment::BallGown},
          .accessories = {{Item::Veil}, {Item::HairFlower}},
          .held = Held::Bouquet};
}

// The order is that of the functions above. A new figure appears in this list only once it is
// named here.
std::vector<Person> ComedyCast() {
  return {SuperGroom(), RescuedBride(), CheatingGroom(), CheatedBride(), Baker(),
          Collector(),  StarPrincess(), LyingGroom(),    TrustingBride()};
}

}  // namespace vow::cast
