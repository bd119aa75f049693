/*
 * Describes the people of the story weddings, each call returning a fresh Person that the caller
 * may change. Some start from a person of the main cast and override a few fields, so a change
 * there carries over; the others are written out in full. StoryCast gathers them all.
 */
#include "content/cast/StoryCast.h"

#include "content/cast/Cast.h"

namespace vow::cast {

// The gown names no colours and takes Outfit's defaults.
Person Florist() {
  return {.name = "Stella",
          .build = Build::Woman,
          .skin = skin::kPeach,
          .face = {.iris = 0x3C9AD0,
                   .lipstick = 0xE8486E,
                   .freckles = true,
                   .rest = {.slope = -0.15f, .browTilt = -0.08f, .mouth = Mouth::Wobble}},
          .hair = {HairStyle::Braid, hair::kBlond},
          .outfit = {Garment::BallGown},
          .accessories = {{Item::Veil}, {Item::Garland}},
          .held = Held::Bouquet};
}

// Any number but 0 gives the second man, so 2 would be "Tiny" again.
Person Henchman(int number) {
  const bool first = number == 0;
  return {.name = first ? "Knuckles" : "Tiny",
          .build = Build::Strong,
          .height = 0.94f,
          .skin = first ? skin::kFair : skin::kTan,
          .face = {.jaw = Jaw::Square,
                   .nose = Nose::Broad,
                   .whiskers = Whiskers::Stubble,
                   .rest = {.browTilt = 0.08f, .mouth = Mouth::Flat}},
          .hair = {first ? HairStyle::Crop : HairStyle::Bald, hair::kChestnut},
          .outfit = {Garment::Suit, 0x3A3352, 0x2C2436, 0xDB2448},
          .accessories = {{Item::Shades}}};
}

// Assigning the accessories replaces the thief's whole list, so nothing else he wears there is
// kept.
Person ShadyGroom() {
  Person groom = Thief();
  groom.name = "Sly";
  groom.accessories = {{Item::TopHat}};
  return groom;
}

Person ShadyBride() {
  return {.name = "Ruby",
          .build = Build::Woman,
          .skin = skin::kTan,
          .face = {.iris = 0x2FA884, .lipstick = 0xC81E48, .rest = {.lid = 0.28f, .mouth = Mouth::Smirk}},
          .hair = {HairStyle::Wavy, 0xA82848},
          .outfit = {Garment::MermaidGown},
          .accessories = {{Item::Crown}, {Item::Chain}, {Item::Earrings}}};
}

// Sets only the hair's colour, so its style stays the alien's, while the outfit is replaced whole.
Person AlienGroom() {
  Person groom = Alien();
  groom.name = "Bob Human";
  groom.height = 1;
  groom.face.whiskers = Whiskers::Walrus;
  groom.hair.color = hair::kGinger;
  groom.outfit = {Garment::Tuxedo, 0x7A5CE0, 0xC9D4EE, 0xFF6FC0};
  return groom;
}

// The only one here given a voice of her own, with no melody in it to go with the dizzy eyes.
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

// Differs from the beggar in name alone, and LuckyGroom builds on him in turn.
Person PoorGroom() {
  Person groom = Beggar();
  groom.name = "Charlie";
  return groom;
}

Person PoorBride() {
  return {.name = "Penny",
          .build = Build::Woman,
          .face = {.iris = 0x3F9A8A, .lipstick = 0xE8688A, .freckles = true, .rest = {.blush = 0.4f}},
          .hair = {HairStyle::Plaits, hair::kGinger},
          .outfit = {Garment::Sundress, 0xFFF6E8, 0xFFC94A},
          .accessories = {{Item::Garland}}};
}

// Keeps the poor groom's name, hair and build, so he is still the same man. `rest` is replaced as
// a whole, which also resets any part of the beggar's expression not named here. The hat repeats
// the tuxedo's two colours, so change them together.
Person LuckyGroom() {
  Person groom = PoorGroom();
  groom.face.rest = {.mouth = Mouth::Grin};
  groom.outfit = {Garment::Tuxedo, 0x7445B8, 0xFFC94A, 0xFFC94A};
  groom.accessories = {{Item::TopHat, 0x7445B8, 0xFFC94A}, {Item::Monocle}};
  return groom;
}

// Takes her skin from the vampire himself, so the two stay alike if his changes.
Person VampireBride() {
  return {.name = "Vesper",
          .build = Build::Woman,
          .skin = Vampire().skin,
          .face = {.species = Species::Vampire, .iris = 0xA040E0, .lipstick = 0x9A1848, .rest = {.lid = 0.25f}},
          .hair = {HairStyle::Long, 0x322A4E},
          .outfit = {Garment::MermaidGown, 0x5A2A78, 0xDB2448, 0xDB2448},
          .accessories = {{Item::HairFlower, 0xDB2448}, {Item::Necklace}}};
}

// Both henchmen are listed, and the poor groom appears twice, before and after his win, so the
// name "Charlie" is not unique in this list.
std::vector<Person> StoryCast() {
  return {Florist(),        Henchman(0), Henchman(1), ShadyGroom(), ShadyBride(),  AlienGroom(),
          EntrancedBride(), PoorGroom(), PoorBride(), LuckyGroom(), VampireBride()};
}

}  // namespace vow::cast
