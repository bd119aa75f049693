/*
 * Builds a florist bride and two henchmen, then dresses the second henchman again for the hideout.
 * SleepyGuard starts from Henchman(1), so a change to that henchman's build, skin or stubble
 * reaches the guard too.
 */
#include "content/cast/stories/MafiaFolk.h"

namespace vow::cast {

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

Person Henchman(int number) {
  // Zero is Knuckles and any other number is Tiny, so Henchman(2) returns Tiny as well.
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

Person SleepyGuard() {
  Person guard = Henchman(1);
  // Clears the tilted brows and flat mouth that came with Henchman.
  guard.face.rest = {};
  // Replaces the whole outfit, so the suit's second and third colours go too.
  guard.outfit = {Garment::Waistcoat, 0x3A3352};
  // Assigning a new list drops the shades.
  guard.accessories = {{Item::Fedora, 0x6A6488}};
  return guard;
}

}  // namespace vow::cast
