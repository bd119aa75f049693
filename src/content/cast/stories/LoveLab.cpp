#include "content/cast/stories/LoveLab.h"
#include "content/cast/Cast.h"

namespace vow::cast {

Person Scientist() {
  Person scientist = Doctor();
  scientist.name = "Dr. Flutter";
  scientist.hair.style = HairStyle::Spiky;
  scientist.face.whiskers = Whiskers::Walrus;
  return scientist;
}

Person Sterling() {
  return {.name = "Sterling",
          .skin = skin::kTan,
          .face = {.jaw = Jaw::Square, .iris = 0x4A90E0, .rest = {.lid = 0.15f}},
          .hair = {HairStyle::Pompadour, hair::kBlond},
          .outfit = {Garment::Tuxedo, 0x2FA88C},
          .accessories = {{Item::Buttonhole}}};
}

Person Jewel() {
  return {.name = "Jewel",
          .build = Build::Woman,
          .skin = skin::kBrown,
          .face = {.lipstick = 0xD0385A},
          .hair = {HairStyle::Wavy, hair::kBrown},
          .outfit = {Garment::Dress, kWhite, 0xFFC94A, 0xFFC94A},
          .accessories = {{Item::Tiara}, {Item::Necklace}, {Item::Earrings}}};
}

}  // namespace vow::cast
