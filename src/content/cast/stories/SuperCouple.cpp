/*
 * Makes the bride and groom of a superhero wedding as plain Person values, so a caller may change
 * the one it gets without touching later ones.
 */
#include "content/cast/stories/SuperCouple.h"
#include "content/cast/Cast.h"
#include "content/cast/RestingFaces.h"

namespace vow::cast {

// Builds on Superhero(), so a change to that look shows here too; the buttonhole joins the
// accessories it already has.
Person SuperGroom() {
  Person groom = Superhero();
  groom.name = "Captain Vow";
  groom.accessories.push_back({Item::Buttonhole});
  return groom;
}

Person RescuedBride() {
  return {.name = "Tess",
          .build = Build::Woman,
          .face = {.iris = 0x3C9AD0, .lipstick = 0xE8486E, .freckles = true, .rest = kGentle},
          .hair = {HairStyle::Flip, hair::kGinger},
          .outfit = {Garment::BallGown},
          .accessories = {{Item::Veil}, {Item::CatGlasses}},
          .held = Held::Bouquet};
}

}  // namespace vow::cast
