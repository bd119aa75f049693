#include "content/cast/stories/BabyParents.h"
#include "content/cast/Cast.h"
#include "content/cast/RestingFaces.h"

namespace vow::cast {

Person FreckledFather() {
  return {.name = "Rory",
          .build = Build::Strong,
          .skin = skin::kFair,
          .face = {.jaw = Jaw::Square, .whiskers = Whiskers::Stubble, .iris = 0x4FA86A, .freckles = true},
          .hair = {HairStyle::Crop, hair::kGinger},
          .outfit = {Garment::Sweater, 0x6CC6FA}};
}

Person FreckledMother() {
  return {.name = "Maeve",
          .build = Build::Woman,
          .skin = skin::kFair,
          .face = {.iris = 0x4FA86A, .lipstick = 0xE05A78, .freckles = true, .rest = kGentle},
          .hair = {HairStyle::Long, hair::kGinger},
          .outfit = {Garment::Sundress, 0xB08CFF}};
}

namespace {

Person BabyWith(Color skin, Hair hair, Color iris) {
  Person baby = Baby();
  baby.skin = skin;
  baby.hair = hair;
  baby.face.iris = iris;
  return baby;
}

}  // namespace

Person FreckledBaby() {
  Person baby = BabyWith(skin::kFair, {HairStyle::Mop, hair::kGinger}, 0x4FA86A);
  baby.face.freckles = true;
  return baby;
}

Person CurlyBaby() { return BabyWith(skin::kDeep, {HairStyle::Curly, hair::kBlack}, 0x6A4A28); }

Person CoolBaby() {
  Person baby = BabyWith(skin::kTan, {HairStyle::Quiff, hair::kBlond}, 0x4A90E0);
  baby.accessories = {{Item::Shades}};
  return baby;
}

}  // namespace vow::cast
