/*
 * Builds the three people of the quiz story, each from scratch, so that a change to one leaves the
 * other two alone. The couple share the kGentle expression, while the friend keeps the default
 * one.
 */
#include "content/cast/stories/QuizCouple.h"
#include "content/cast/RestingFaces.h"

namespace vow::cast {

Person QuizGroom() {
  return {.name = "Jonah",
          .build = Build::Thin,
          .skin = skin::kDeep,
          .face = {.jaw = Jaw::Pointed, .iris = 0x6A4A28, .rest = kGentle},
          .hair = {HairStyle::Afro, hair::kBlack},
          .outfit = {Garment::Waistcoat, 0xFFC94A, 0xFFFFFF, 0x3FB4C0},
          .accessories = {{Item::RoundGlasses}, {Item::Buttonhole}}};
}

// Her gown names no colours and takes the outfit's defaults; the groom's waistcoat gives three.
Person QuizBride() {
  return {.name = "Amara",
          .build = Build::Curvy,
          .skin = skin::kTan,
          .face = {.lipstick = 0xE04870, .rest = kGentle},
          .hair = {HairStyle::Bob, hair::kChestnut},
          .outfit = {Garment::MermaidGown},
          .accessories = {{Item::HairFlower}, {Item::Earrings}},
          .held = Held::Bouquet};
}

// No resting face is set, so changes to kGentle do not reach her.
Person BestFriend() {
  return {.name = "Bea",
          .build = Build::Woman,
          .height = 0.95f,
          .skin = skin::kFair,
          .face = {.iris = 0x4A90E0, .freckles = true},
          .hair = {HairStyle::Ponytail, hair::kBlond},
          .outfit = {Garment::Dress, 0x7DE3DC, 0xFFFFFF, 0xF2487A},
          .accessories = {{Item::HeartGlasses}}};
}

}  // namespace vow::cast
