/*
 * Describes single people and whole couples for the days about crime. A CoupleProfile holds a man
 * and a woman, each a Person with further details, and the field approve, which is false for all
 * three couples here. The wanted groom is made from CakeThief, so that the two stay the same man,
 * and CrimeCast takes the persons out of the couples into one flat list.
 */
#include "content/cast/CrimeCast.h"

namespace vow::cast {

// Whatever is changed here changes the groom of WantedCouple too, apart from the name and the
// outfit.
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

Person Inspector() {
  return {.name = "Inspector Dot",
          .build = Build::Curvy,
          .skin = skin::kBrown,
          .face = {.lipstick = 0xB82848, .rest = {.lid = 0.26f, .browTilt = 0.04f}},
          .hair = {HairStyle::Bob, hair::kBlack},
          .outfit = {Garment::TrenchCoat},
          .accessories = {{Item::Fedora, 0xB88A58}}};
}

Person Granny() {
  return {.name = "Granny Edna",
          .build = Build::Curvy,
          .age = Age::Old,
          .face = {.lipstick = 0xE8688A, .rest = {.blush = 0.5f}},
          .hair = {HairStyle::Beehive, hair::kSnow},
          .outfit = {Garment::Dress, 0xB08CFF},
          .accessories = {{Item::CatGlasses}, {Item::Necklace}}};
}

// Only the name and the outfit are replaced, so the green mohawk, the goatee, the eye patch and
// the voice still give him away.
CoupleProfile WantedCouple() {
  Person groom = CakeThief();
  groom.name = "Not Jake";
  groom.outfit = {Garment::Tuxedo, 0x7445B8, 0x54308C, 0xFF7FA6};
  // A trait's second value is written out only where it is false; a trait without it, such as
  // "Trusting", takes the default.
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

// The numbers in the texts belong together: twelve names, less the one on the card he has shown,
// leave the eleven more cards of his refusal. Change one and the other has to follow.
CoupleProfile ForgerCouple() {
  return {.man = {{.name = "Frankie",
                   .build = Build::Thin,
                   .skin = skin::kTan,
                   .face = {.jaw = Jaw::Pointed,
                            .whiskers = Whiskers::Moustache,
                            .rest = {.lid = 0.24f, .mouth = Mouth::Grin}},
                   .hair = {HairStyle::Pompadour, hair::kBlack},
                   .outfit = {Garment::Suit, 0xF08A3C, 0xC8602A, 0x2FB4C4}},
                  29,
                  {{{"Twelve names", false}, {"Inky fingers", false}}}},
          .woman = {{.name = "Belle",
                     .build = Build::Woman,
                     .face = {.iris = 0x3F9A6A, .lipstick = 0xE8486E},
                     .hair = {HairStyle::Flip, hair::kBlond},
                     .outfit = {Garment::BallGown},
                     .accessories = {{Item::Veil}, {Item::Tiara}},
                     .held = Held::Bouquet},
                    28,
                    {{{"Romantic"}, {"Generous"}}}},
          .approve = false,
          .approved = {Who::Man, {"Thank you, dearie! I mean... thanks."}},
          .refused = {Who::Man, {"Wait! I have eleven more cards!"}}};
}

// Like WantedCouple, this profile brings no spoken lines and keeps the defaults for them; of the
// three, ForgerCouple alone sets approved and refused, and none sets an opening.
CoupleProfile BribingCouple() {
  return {.man = {{.name = "Lord Lolly",
                   .build = Build::Stout,
                   .face = {.jaw = Jaw::Heavy,
                            .whiskers = Whiskers::Moustache,
                            .iris = 0x3F9A6A,
                            .rest = {.lid = 0.3f, .mouth = Mouth::Smirk}},
                   .hair = {HairStyle::Slick, hair::kGinger},
                   .outfit = {Garment::Tuxedo, 0x1F9A6A, 0xFFC94A, 0xFFC94A},
                   .accessories = {{Item::Shades}, {Item::Chain}}},
                  48,
                  {{{"Never queues", false}, {"Never pays", false}}}},
          .woman = {{.name = "Margot",
                     .build = Build::Woman,
                     .skin = skin::kDeep,
                     .face = {.lipstick = 0xC81E48, .rest = {.lid = 0.3f}},
                     .hair = {HairStyle::Beehive, hair::kBlack},
                     .outfit = {Garment::MermaidGown, 0xFFF0C8, 0xFFC94A},
                     .accessories = {{Item::Earrings}, {Item::Necklace}}},
                    45,
                    {{{"Elegant"}, {"Loves his yacht", false}}}},
          .approve = false};
}

// The result holds nine people: the three single figures, then the man and the woman of each
// couple in turn. The thief is in it twice, in stripes at index 0 and as "Not Jake" at index 3.
std::vector<Person> CrimeCast() {
  std::vector<Person> people{CakeThief(), Inspector(), Granny()};
  // The braced list keeps the three temporary profiles alive for the whole loop, and push_back
  // copies each person out of them before they go.
  for (const CoupleProfile& couple : {WantedCouple(), ForgerCouple(), BribingCouple()}) {
    people.push_back(couple.man.person);
    people.push_back(couple.woman.person);
  }
  return people;
}

}  // namespace vow::cast
