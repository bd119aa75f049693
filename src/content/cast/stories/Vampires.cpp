/*
 * Assembles the vampire couple's whole profile: both figures, their ages and traits, and what is
 * said after either verdict. The bride is private to this code, so she is reached through the
 * profile.
 */
#include "content/cast/stories/Vampires.h"
#include "content/cast/Cast.h"

namespace vow::cast {
namespace {

// Her skin is read from Vampire(), so the pair still match if his is changed.
Person VampireBride() {
  return {.name = "Vesper",
          .build = Build::Woman,
          .skin = Vampire().skin,
          .face = {.species = Species::Vampire, .iris = 0xA040E0, .lipstick = 0x9A1848, .rest = {.lid = 0.25f}},
          .hair = {HairStyle::Long, 0x322A4E},
          .outfit = {Garment::MermaidGown, 0x5A2A78, 0xDB2448, 0xDB2448},
          .accessories = {{Item::HairFlower, 0xDB2448}, {Item::Necklace}}};
}

}  // namespace

// The count is a renamed copy of Vampire(), which itself stays as it was. The false after a
// trait's text marks it as a bad one.
CoupleProfile Vampires() {
  Person count = Vampire();
  count.name = "Count Nibble";
  return {.man = {count, 412, {{{"Loyal forever"}, {"A bit bitey", false}}}},
          .woman = {VampireBride(), 309, {{{"Night owl"}, {"Rescues bats"}}}},
          .approved = {Who::Man, {"Fangs a lot! It was love at first bite. 🦇"}},
          .refused = {Who::Woman, {"Never mind. We'll ask again in a hundred years."}}};
}

}  // namespace vow::cast
