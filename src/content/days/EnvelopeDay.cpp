/*
 * Furnishes a craft room with harp music and hands it, with a new Envolpe_GameFlow, to
 * AddEnvelope, which sets up the craft.
 */
#include "content/days/Days.h"
#include "content/screens/Day.h"
#include "content/sets/craft/CraftRoom.h"
#include "game/minigames/craft/envelope/Envelope.h"

namespace vow {

void EnvelopeDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Harp()});
  const CraftRoom room = AddCraftRoom(day.set);
  auto& flow = day.level.Add<Envolpe_GameFlow>();
  AddEnvelope(room, day.level, flow);
}

}  // namespace vow
