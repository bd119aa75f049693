/*
 * Describes the cast as plain data: the functions fill in a fresh Person, and nothing is built
 * here. A member that a description leaves out keeps the default that Person gives it, so a change
 * to those defaults reaches several figures at once. Everyone gathers the fixed cast in one list,
 * while Guest computes an open-ended crowd from a number by taking remainders into short lists.
 */
#include "content/cast/Cast.h"

#include "content/kit/figure/Figure.h"

namespace vow::cast {

// The designated initialisers have to follow the order in which Person declares its members, here
// as in the descriptions below; C++ does not accept them out of order.
Person Heroine() {
  return {.name = "Officiant",
          .build = Build::Woman,
          .skin = skin::kTan,
          .face = {.lipstick = 0xD0385A, .rest = {.lid = 0.14f, .browLift = 0.03f}},
          .hair = {HairStyle::Bob, 0x4A2A44},
          .outfit = {Garment::Vestment},
          .accessories = {{Item::RoundGlasses}},
          .voice = voice::kWoman};
}

// An outfit is a garment and then its colours, told apart by position. Colours not given stay at
// their defaults, as they all do for the Heroine's Vestment.
Person Boss() {
  return {.name = "Mr. Bellweather",
          .build = Build::Stout,
          .skin = skin::kPeach,
          .face = {.jaw = Jaw::Heavy,
                   .nose = Nose::Big,
                   .whiskers = Whiskers::Walrus,
                   .iris = 0x4A80B0,
                   .browWeight = 1.5f},
          .hair = {HairStyle::Parted, hair::kGrey},
          .outfit = {Garment::Waistcoat, 0x7445B8, 0x54308C, 0xFFC94A},
          .accessories = {{Item::Monocle}},
          .voice = Voice{.pitch = 100, .pace = 6.2f, .melody = 1.3f, .rasp = 0.3f}};
}

Person Bride() {
  return {.name = "Bride",
          .build = Build::Woman,
          .face = {.iris = 0x2FA884, .lipstick = 0xE8486E, .rest = {.lid = 0.1f}},
          .hair = {HairStyle::Updo, hair::kGinger},
          .outfit = {Garment::TieredGown},
          .accessories = {{Item::Veil}, {Item::Tiara}, {Item::Necklace}},
          .held = Held::Bouquet};
}

Person Groom() {
  return {.name = "Groom",
          .skin = skin::kPeach,
          .face = {.nose = Nose::Broad, .iris = 0x3C7FD0, .rest = {.lid = 0.1f, .browTilt = -0.02f}},
          .outfit = {Garment::Tuxedo},
          .accessories = {{Item::Buttonhole}}};
}

Person Vampire() {
  return {.name = "Vampire",
          .build = Build::Thin,
          .skin = 0xE0DAF5,
          .face = {.species = Species::Vampire,
                   .jaw = Jaw::Pointed,
                   .iris = 0xE0203C,
                   .rest = {.lid = 0.28f, .slope = 0.3f, .browTilt = 0.09f, .browLift = -0.03f, .mouth = Mouth::Grin}},
          .hair = {HairStyle::Slick, 0x322A4E},
          .outfit = {Garment::Tuxedo, 0x342A4C, 0x8E1F45, 0xDB2448},
          .accessories = {{Item::Cape, 0x342A4C, 0xDB2448}, {Item::HighCollar}},
          .voice = Voice{.pitch = 102, .pace = 5.5f, .melody = 1.6f, .rasp = 0.2f}};
}

// Heights stay close to 1: the fixed cast runs from 0.9 for the alien to 1.1 for the baby.
Person Alien() {
  return {.name = "Alien",
          .build = Build::Thin,
          .height = 0.9f,
          .skin = 0x8FE06A,
          .face = {.species = Species::Alien, .jaw = Jaw::Pointed},
          .hair = {HairStyle::Bald},
          .outfit = {Garment::Tights, 0xC9D4EE, 0x7A5CE0, 0xFF6FC0},
          .accessories = {{Item::Antennae}},
          .voice = Voice{.pitch = 380, .pace = 10, .melody = 2}};
}

// No outfit is given, so he wears Person's default one and changes with it.
Person MafiaBoss() {
  return {.name = "Don Cannoli",
          .build = Build::Stout,
          .skin = 0xE8B088,
          .face = {.jaw = Jaw::Heavy,
                   .nose = Nose::Big,
                   .whiskers = Whiskers::Moustache,
                   .browWeight = 1.4f,
                   .rest = {.lid = 0.4f, .slope = 0.15f, .browTilt = 0.08f, .browLift = -0.09f, .mouth = Mouth::Frown}},
          .hair = {HairStyle::Horseshoe, hair::kBlack},
          .accessories = {{Item::Fedora}, {Item::Buttonhole}},
          .voice = voice::kBrute};
}

// SuperGroom starts from this description, so a change here reaches Captain Vow as well.
Person Superhero() {
  return {.name = "Superhero",
          .build = Build::Strong,
          .skin = skin::kBrown,
          .face = {.jaw = Jaw::Square,
                   .mask = 0x1C9C9C,
                   .rest = {.lid = 0.14f, .slope = 0.15f, .browTilt = 0.05f, .browLift = 0.03f, .mouth = Mouth::Grin}},
          .hair = {HairStyle::Spiky, hair::kBlack},
          .outfit = {Garment::Tights},
          .accessories = {{Item::Cape}}};
}

Person OldMan() {
  return {.name = "Old man",
          .age = Age::Old,
          .skin = 0xF7C8AA,
          .face = {.nose = Nose::Big,
                   .whiskers = Whiskers::Moustache,
                   .browWeight = 1.6f,
                   .rest = {.browTilt = -0.05f, .browLift = 0.08f, .eyes = Eye::Happy}},
          .hair = {HairStyle::Horseshoe, hair::kSnow},
          .outfit = {Garment::Tuxedo, 0xB98552, 0x8A5C38, 0x3F9A6A},
          .accessories = {{Item::RoundGlasses, 0xB88A30}},
          .held = Held::Cane};
}

Person Maid() {
  return {.name = "Maid",
          .build = Build::Woman,
          .height = 0.96f,
          .skin = 0xFFDCC4,
          .face = {.iris = 0x8A55D8, .rest = {.browLift = -0.03f}},
          .hair = {HairStyle::Pigtails, hair::kPink},
          .outfit = {Garment::Maid},
          .accessories = {{Item::MaidBand}}};
}

Person Baby() {
  return {
      .name = "Baby",
      .build = Build::Stout,
      .age = Age::Baby,
      .height = 1.1f,
      .face = {.jaw = Jaw::Square, .iris = 0x4A90E0, .rest = {.browTilt = -0.05f, .browLift = 0.05f, .blush = 0.4f}},
      .hair = {HairStyle::Curl, 0xE8A23C},
      .outfit = {Garment::Nappy},
      .accessories = {{Item::Pacifier}}};
}

Person Policeman() {
  return {.name = "Officer",
          .build = Build::Strong,
          .skin = skin::kDeep,
          .face = {.jaw = Jaw::Square, .nose = Nose::Broad, .whiskers = Whiskers::Walrus, .rest = {.lid = 0.14f}},
          .hair = {HairStyle::Crop, hair::kBlack},
          .outfit = {Garment::Police},
          .accessories = {{Item::PoliceCap}}};
}

Person Doctor() {
  return {.name = "Doctor",
          .build = Build::Thin,
          .face = {.nose = Nose::Broad, .iris = 0x3F9A8A, .rest = {.browLift = 0.06f}},
          .hair = {HairStyle::Mop, hair::kSnow},
          .outfit = {Garment::LabCoat},
          .accessories = {{Item::SquareGlasses}}};
}

Person Prisoner() {
  return {.name = "Prisoner",
          .build = Build::Strong,
          .skin = skin::kPeach,
          .face = {.jaw = Jaw::Heavy,
                   .nose = Nose::Broad,
                   .whiskers = Whiskers::Stubble,
                   .rest = {.lid = 0.28f, .browTilt = 0.06f, .mouth = Mouth::Smirk}},
          .hair = {HairStyle::Crop, hair::kChestnut},
          .outfit = {Garment::Prisoner}};
}

Person Thief() {
  return {.name = "Thief",
          .build = Build::Thin,
          .face = {.jaw = Jaw::Pointed,
                   .whiskers = Whiskers::Stubble,
                   .mask = 0x2C2436,
                   .rest = {.lid = 0.28f, .slope = 0.15f, .mouth = Mouth::Smirk}},
          .hair = {HairStyle::Crop, hair::kGinger},
          .outfit = {Garment::Sweater, 0x3A3352, 0xEDEBF2, 0xEDEBF2, 0x2C2A3C},
          .accessories = {{Item::Beanie, 0x3A3352, 0x4A4468}, {Item::Backpack, 0xC9A06A}}};
}

Person Witch() {
  return {.name = "Witch",
          .build = Build::Woman,
          .face = {.jaw = Jaw::Pointed,
                   .iris = 0x58C040,
                   .lipstick = 0x8F3BB0,
                   .rest = {.lid = 0.28f, .slope = 0.15f, .mouth = Mouth::Smirk}},
          .hair = {HairStyle::Wavy, 0x9A5AD8},
          .outfit = {Garment::Robe, 0x3A3060, 0x8CE060, 0x8CE060},
          .accessories = {{Item::WitchHat}}};
}

Person Chef() {
  return {.name = "Chef",
          .build = Build::Stout,
          .skin = skin::kTan,
          .face = {.jaw = Jaw::Heavy, .nose = Nose::Big, .whiskers = Whiskers::Moustache, .rest = {.blush = 0.4f}},
          .hair = {HairStyle::Curly, hair::kBrown},
          .outfit = {Garment::Chef},
          .accessories = {{Item::ChefHat}}};
}

Person Beggar() {
  return {.name = "Poor man",
          .build = Build::Thin,
          .skin = skin::kPeach,
          .face = {.nose = Nose::Broad, .whiskers = Whiskers::Beard, .rest = {.slope = -0.15f, .browTilt = -0.06f}},
          .hair = {HairStyle::Mop, hair::kChestnut},
          .outfit = {Garment::Rags}};
}

// This list is kept by hand: a figure added above is missing from it until it is named here too.
// Guests stay out, as there is no fixed number of them.
std::vector<Person> Everyone() {
  return {Heroine(), Boss(), Bride(),     Groom(),  Vampire(),  Alien(), MafiaBoss(), Superhero(), OldMan(),
          Maid(),    Baby(), Policeman(), Doctor(), Prisoner(), Thief(), Witch(),     Chef(),      Beggar()};
}

// The number decides every pick. Even numbers give women, odd ones men, and the full set of
// choices repeats after 420 numbers for women and 840 for men. Guest 12, for example, has turn 6:
// peach skin, long chestnut hair and a dress in 0x8CD860, at height 0.975.
Person Guest(int number) {
  // The lists' lengths share few factors, so the combinations take long to come round. Few shapes keep meshing short.
  constexpr Color kSkins[] = {skin::kFair, skin::kBrown, skin::kPeach, skin::kDeep, skin::kTan};
  // Grey stands once among seven, so every seventh guest is old: 6, 13, 20 and so on. Black stands
  // twice and comes up twice as often as the others.
  constexpr Color kHairs[] = {hair::kBlond, hair::kBlack,    hair::kGinger, hair::kBlack,
                              hair::kBrown, hair::kChestnut, hair::kGrey};
  constexpr Color kFrocks[] = {0xFFC83F, 0x3FC8B0, 0xFF7FA6, 0x9A74F0, 0xFF8A55, 0x58B0FF, 0x8CD860};
  constexpr Color kSuits[] = {0x3F8FA8, 0x8A4A9C, 0x4A5A9C, 0xB0574A, 0x4F9A66, 0x6A6488};
  constexpr HairStyle kHers[] = {HairStyle::Long, HairStyle::Curly,    HairStyle::Bob,
                                 HairStyle::Buns, HairStyle::Ponytail, HairStyle::Updo};
  constexpr HairStyle kHis[] = {HairStyle::Crop, HairStyle::Quiff, HairStyle::Curly, HairStyle::Parted};
  // The cast to unsigned keeps the remainders from going negative, so a negative number still
  // picks valid entries. turn counts within the women or within the men: picking by index instead
  // would let the women reach just the even places of a list of even length, such as kHers.
  const auto index = unsigned(number), turn = index / 2;
  const auto pick = [](const auto& list, unsigned at) { return list[at % std::size(list)]; };

  // Times 3 modulo 5 gives 0, 3, 1, 4, 2, so the heights go 0.95, 1.025, 0.975, 1.05, 1.0 and
  // neighbours differ by at least 0.05.
  Person guest{.name = "Guest", .height = 0.95f + 0.025f * float(index * 3 % 5), .skin = pick(kSkins, index)};
  guest.hair.color = pick(kHairs, index);
  if (index % 2 == 0) {
    guest.build = Build::Woman;
    guest.face.lipstick = 0xE0486A;
    guest.hair.style = pick(kHers, turn);
    // Turns 1, 4, 7 and so on give the slim gown. As kHers has six entries, that gown always comes
    // with curly hair or a ponytail.
    guest.outfit = {turn % 3 == 1 ? Garment::SlimGown : Garment::Dress, pick(kFrocks, turn), kWhite, kWhite};
  } else {
    // The suit's second colour is its first, moved 30 per cent towards black. Odd turns give a
    // tuxedo, which therefore goes with places 1 and 3 of kHis, the quiff and the parting: guest 3
    // has turn 1, a quiff and a tuxedo in 0x8A4A9C.
    const Color suit = pick(kSuits, turn);
    guest.hair.style = pick(kHis, turn);
    guest.outfit = {turn % 2 ? Garment::Tuxedo : Garment::Suit, suit, Lerp(suit, kBlack, 0.3f), pick(kFrocks, turn)};
  }
  // Age is read off the hair, so taking grey out of kHairs would leave a crowd without old people.
  if (guest.hair.color == hair::kGrey) {
    guest.age = Age::Old;
    guest.accessories = {{Item::RoundGlasses, 0xB88A30}};
  }
  // The voice comes last, when build and age are settled, because VoiceOf is handed the whole
  // guest. The factor then runs from 0.9 to 1.14 with the remainder by 7; guest 12 has remainder 5
  // and gets 1.1.
  guest.voice = VoiceOf(guest);
  guest.voice->pitch *= 0.9f + 0.04f * float(index % 7);
  return guest;
}

}  // namespace vow::cast
