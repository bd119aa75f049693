/*
 * Builds a poor couple, and the groom once more after his luck turns. He is a chain of copies,
 * Beggar to PoorGroom to LuckyGroom, so what neither step replaces follows the beggar.
 */
#include "content/cast/stories/PoorCouple.h"
#include "content/cast/Cast.h"

namespace vow::cast {

Person PoorGroom() {
  Person groom = Beggar();
  groom.name = "Charlie";
  return groom;
}

Person PoorBride() {
  return {.name = "Penny",
          .build = Build::Woman,
          .face = {.iris = 0x3F9A8A, .lipstick = 0xE8688A, .freckles = true, .rest = {.blush = 0.4f}},
          .hair = {HairStyle::Plaits, hair::kGinger},
          .outfit = {Garment::Sundress, 0xFFF6E8, 0xFFC94A},
          .accessories = {{Item::Garland}}};
}

Person LuckyGroom() {
  Person groom = PoorGroom();
  // Replaces the whole expression, so nothing of the beggar's remains beside the grin.
  groom.face.rest = {.mouth = Mouth::Grin};
  groom.outfit = {Garment::Tuxedo, 0x7445B8, 0xFFC94A, 0xFFC94A};
  groom.accessories = {{Item::TopHat, 0x7445B8, 0xFFC94A}, {Item::Monocle}};
  return groom;
}

}  // namespace vow::cast
