/*
 * Builds one of two alien guards, chosen by whether the number is even.
 */
#include "content/cast/stories/SpaceGuards.h"

namespace vow::cast {

Person AlienGuard(int number) {
  // AlienGuard(2) is Zorp again and AlienGuard(3) is Blix. A negative odd number leaves a
  // remainder of -1, so it is Blix too.
  const bool first = number % 2 == 0;
  return {.name = first ? "Zorp" : "Blix",
          .build = Build::Strong,
          .height = first ? 1.02f : 0.96f,
          .skin = first ? 0x7FD86A : 0x6ACBD8,
          .face = {.species = Species::Alien, .jaw = Jaw::Square},
          .hair = {HairStyle::Bald},
          .outfit = {Garment::Police, first ? 0x4A3A8A : 0x3A4A8A, 0xFF5C8A, 0x9CFF7A},
          .accessories = {{Item::Antennae}, {Item::Shades}},
          .voice = Voice{.pitch = first ? 150.f : 170.f, .pace = 9, .melody = 1}};
}

}  // namespace vow::cast
