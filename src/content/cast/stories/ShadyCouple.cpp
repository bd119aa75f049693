/*
 * Builds a shady couple: the groom is a copy of Thief with a new name and a top hat, and the bride
 * is made from scratch.
 */
#include "content/cast/stories/ShadyCouple.h"
#include "content/cast/Cast.h"

namespace vow::cast {

Person ShadyGroom() {
  Person groom = Thief();
  groom.name = "Sly";
  // The hat replaces whatever Thief had on.
  groom.accessories = {{Item::TopHat}};
  return groom;
}

Person ShadyBride() {
  return {.name = "Ruby",
          .build = Build::Woman,
          .skin = skin::kTan,
          .face = {.iris = 0x2FA884, .lipstick = 0xC81E48, .rest = {.lid = 0.28f, .mouth = Mouth::Smirk}},
          .hair = {HairStyle::Wavy, 0xA82848},
          .outfit = {Garment::MermaidGown},
          .accessories = {{Item::Crown}, {Item::Chain}, {Item::Earrings}}};
}

}  // namespace vow::cast
