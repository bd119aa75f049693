/*
 * Furnishes a craft room with harp music and hands it, with a new Gift_GameFlow, to AddGiftBox,
 * which sets up the craft.
 */
#include "content/days/Days.h"
#include "content/screens/Day.h"
#include "content/sets/craft/CraftRoom.h"
#include "game/minigames/craft/gift/GiftBox.h"

namespace vow {

void GiftBoxDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Harp()});
  const CraftRoom room = AddCraftRoom(day.set);
  auto& flow = day.level.Add<Gift_GameFlow>();
  AddGiftBox(room, day.level, flow);
}

}  // namespace vow
