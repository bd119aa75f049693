#include "content/cast/stories/BeardedCouple.h"

#include "content/cast/RestingFaces.h"

namespace vow::cast {

Person BeardedGroom() {
  return {.name = "Duncan",
          .build = Build::Stout,
          .skin = skin::kPeach,
          .face = {.jaw = Jaw::Heavy, .nose = Nose::Broad, .whiskers = Whiskers::LongBeard, .rest = kGentle},
          .hair = {HairStyle::Crop, hair::kGinger},
          .outfit = {Garment::Suit, 0x3A6A4A, kWhite, 0xE8C040},
          .accessories = {{Item::Buttonhole}}};
}

CoupleProfile BeardedCouple() {
  Person stubbly = BeardedGroom();
  stubbly.face.whiskers = Whiskers::Stubble;
  return {.man = {stubbly, 36, {Good("Gentle giant"), Good("Loyal")}},
          .woman = {{.name = "Fiona",
                     .build = Build::Woman,
                     .skin = skin::kFair,
                     .face = {.iris = 0x4A8A5A, .lipstick = 0xD0506A, .freckles = true, .rest = kShy},
                     .hair = {HairStyle::Braid, hair::kGinger},
                     .outfit = {Garment::Dress, 0xF4F0E8},
                     .accessories = {{Item::Garland}},
                     .held = Held::Bouquet},
                    33,
                    {Good("Kind"), Good("Patient")}},
          .approve = true,
          .opening = {Who::Woman, {"Beard or no beard, he's my Duncan.", "We've waited ten years for this!"}},
          .approved = {Who::Man, {"Best day of my life, Fiona!"}},
          .refused = {Who::Woman, {"What? But we're perfect together!"}}};
}

}  // namespace vow::cast
