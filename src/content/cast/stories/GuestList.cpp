#include "content/cast/stories/GuestList.h"

#include "content/cast/Cast.h"
#include "content/cast/RestingFaces.h"

namespace vow::cast {

Person ListBride() {
  return {.name = "Nadia",
          .build = Build::Woman,
          .skin = skin::kTan,
          .face = {.iris = 0x3A5A2A, .lipstick = 0xE0406A, .rest = kGentle},
          .hair = {HairStyle::Wavy, hair::kChestnut},
          .outfit = {Garment::MermaidGown, kWhite, 0xF5C65A, 0xFF9DBB},
          .accessories = {{Item::Tiara, 0xF5C65A}, {Item::Earrings, 0xF5C65A}}};
}

Person ListGroom() {
  return {.name = "Omar",
          .skin = skin::kBrown,
          .face = {.jaw = Jaw::Square, .whiskers = Whiskers::Stubble, .rest = kGentle},
          .hair = {HairStyle::Slick, hair::kBlack},
          .outfit = {Garment::Tuxedo, 0x2C3870, kWhite, 0xFF7FA6},
          .accessories = {{Item::Buttonhole, 0xFF7FA6}}};
}

Person BannedEx() {
  return {.name = "Rex",
          .build = Build::Strong,
          .skin = skin::kFair,
          .face = {.jaw = Jaw::Heavy, .nose = Nose::Big, .whiskers = Whiskers::Walrus, .rest = kSly},
          .hair = {HairStyle::Mohawk, hair::kGinger},
          .outfit = {Garment::Shirt, 0xFF5FA0, 0xFFE27A},
          .accessories = {{Item::Shades}, {Item::Chain, 0xFFC94A}}};
}

Person Glitzara() {
  return {.name = "Glitzara",
          .build = Build::Woman,
          .skin = skin::kDeep,
          .face = {.iris = 0x6A3AA0, .lipstick = 0xC040E0, .rest = kSly},
          .hair = {HairStyle::Beehive, hair::kPink},
          .outfit = {Garment::SlimGown, 0xB070FF, 0xFFE27A, 0xFFE27A},
          .accessories = {{Item::StarGlasses, 0xFFC94A}, {Item::Necklace, 0xFFE27A}}};
}

Person DoorCop() {
  Person cop = Policeman();
  cop.name = "Officer Dee";
  return cop;
}

std::vector<Person> InvitedGuests() {
  std::vector<Person> guests;
  for (const auto& [number, name] : {std::pair{2, "Aunt Bea"}, {5, "Lou"}, {9, "Tomasz"}, {12, "Cousin Mae"}}) {
    Person guest = Guest(number);
    guest.name = name;
    guest.accessories.erase(std::remove_if(guest.accessories.begin(), guest.accessories.end(),
                                           [](const Accessory& worn) { return worn.item == Item::Shades; }),
                            guest.accessories.end());
    guests.push_back(guest);
  }
  return guests;
}

Person RuleFather() {
  return {.name = "Papa Gus",
          .build = Build::Stout,
          .age = Age::Old,
          .skin = skin::kPeach,
          .face = {.jaw = Jaw::Square, .nose = Nose::Big, .whiskers = Whiskers::Walrus, .rest = kGentle},
          .hair = {HairStyle::Horseshoe, hair::kGrey},
          .outfit = {Garment::Waistcoat, 0x6A3A8A, kWhite, 0xF5C65A},
          .accessories = {{Item::TopHat, 0x2C2436}, {Item::Monocle, 0xF5C65A}, {Item::Buttonhole, 0xFF7FA6}}};
}

Person TeenInASuit() {
  return {.name = "Kevin",
          .build = Build::Thin,
          .height = 0.92f,
          .skin = skin::kFair,
          .face = {.jaw = Jaw::Pointed, .whiskers = Whiskers::Moustache, .rest = kSly},
          .hair = {HairStyle::Mop, hair::kBlond},
          .outfit = {Garment::Suit, 0x5A5A66, kWhite, 0xFF5FA0}};
}

Person ForgedFace() {
  return {.name = "Duke Delgado",
          .skin = skin::kTan,
          .face = {.jaw = Jaw::Square, .whiskers = Whiskers::Goatee, .rest = kGentle},
          .hair = {HairStyle::Pompadour, hair::kBlack},
          .outfit = {Garment::Tuxedo, 0x2C2436, kWhite, 0xFFC94A}};
}

Person JustEighteen() {
  return {.name = "Mia",
          .build = Build::Woman,
          .skin = skin::kBrown,
          .face = {.iris = 0x3A5A2A, .lipstick = 0xFF7FA6, .rest = kGentle},
          .hair = {HairStyle::Ponytail, hair::kBlack},
          .outfit = {Garment::Sundress, 0xFFC83F, kWhite},
          .accessories = {{Item::HairBow, 0xFF7FA6}}};
}

Person GrandpaJoe() {
  return {.name = "Grandpa Joe",
          .build = Build::Thin,
          .age = Age::Old,
          .skin = skin::kBrown,
          .face = {.whiskers = Whiskers::Moustache, .rest = kGentle},
          .hair = {HairStyle::Bald, hair::kSnow},
          .outfit = {Garment::Sweater, 0x58B0FF, kWhite},
          .accessories = {{Item::Cap, 0x3A5A8A}, {Item::RoundGlasses}}};  // His hand is free for the card.
}

}  // namespace vow::cast
