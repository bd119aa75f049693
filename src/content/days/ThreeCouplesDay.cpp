#include "content/cast/Couples.h"
#include "content/ceremony/HallLessons.h"
#include "content/ceremony/ThreeCoupleHall.h"
#include "content/days/Days.h"
#include "content/screens/CatGuide.h"

namespace vow {
namespace {

/// The file alone would let them through.
CoupleProfile MaskedGroomAndBride() {
  using namespace cast;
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

}  // namespace

void ThreeCouplesDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const ThreeCoupleHall hall = BuildThreeCoupleHall(day);
  AddFirstCoupleLesson(hall.part.GetObject(), hall.desk, CatGuide(day.level),
                       "Three couples today! I'd say yes to these two.");

  hall.AddCouple(cast::CoupleOf("Kofi"));
  const Couple masked = hall.AddCouple(MaskedGroomAndBride());
  hall.AddConfession(masked.man, "All right! I'm only here for the presents.", "It's my third wedding this week!");
  hall.AddCouple(cast::CoupleOf("Hank"));
}

}  // namespace vow
