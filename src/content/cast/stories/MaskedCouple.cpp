/*
 * Puts together the full profile of one couple: both people with their ages and traits, the
 * verdict, and the lines spoken at the opening and after either decision.
 */
#include "content/cast/stories/MaskedCouple.h"
#include "content/cast/RestingFaces.h"

namespace vow::cast {

// The verdict is no, although three of the four traits are good; what speaks against the pair is
// the man's mask and his own opening words.
CoupleProfile MaskedCouple() {
  // The inner braces go by position: person, age, traits. The line for approval is the man's and
  // the one for refusal is the woman's.
  return {.man = {{.name = "Jasper",
                   .build = Build::Thin,
                   .face = {.jaw = Jaw::Pointed, .whiskers = Whiskers::Moustache, .mask = 0x342A44, .rest = kSly},
                   .hair = {HairStyle::Slick, hair::kBlack},
                   .outfit = {Garment::Tuxedo, 0x6E2A80, 0x4A1C58, 0xFFC94A}},
                  34,
                  {Good("Charming"), Bad("Secretive")}},
          .woman = {{.name = "Elsie",
                     .build = Build::Woman,
                     .skin = skin::kTan,
                     .face = {.lipstick = 0xE8486E, .rest = kGentle},
                     .hair = {HairStyle::Wavy, hair::kChestnut},
                     .outfit = {Garment::SlimGown, kWhite, 0xFFC2D4, 0xFF7FA6},
                     .accessories = {{Item::Tiara}},
                     .held = Held::Bouquet},
                    31,
                    {Good("Trusting"), Good("Well off")}},
          .approve = false,
          .opening = {Who::Man, {"Mask? What mask?", "So... where do you keep the gifts?"}},
          .approved = {Who::Man, {"Lovely! I'll just load the van."}},
          .refused = {Who::Woman, {"And give me back my toaster!"}}};
}

}  // namespace vow::cast
