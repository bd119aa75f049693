/*
 * Turns the common Alien into a boss by copying it and overwriting its name, size, colours and
 * clothes; the rest still follows Alien.
 */
#include "content/cast/stories/RooftopAliens.h"

#include "content/cast/Cast.h"
#include "content/kit/painting/Palette.h"

namespace vow::cast {

Person AlienBoss() {
  Person boss = Alien();
  boss.name = "Big Blorp";
  boss.build = Build::Strong;
  boss.height = 1.35f;
  boss.skin = 0xB07AF0;
  boss.outfit = {Garment::Tights, 0x4A3A6A, palette::kGold, 0xFF4F6E};
  // Assignment replaces the whole list, so the antennae have to be named again beside the cape.
  boss.accessories = {{Item::Antennae}, {Item::Cape, 0xEE3556, 0xFF8585}};
  return boss;
}

}  // namespace vow::cast
