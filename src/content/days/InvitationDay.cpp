/*
 * Furnishes a craft room with harp music and hands it, with a new Invitation_GameFlow, to
 * AddInvitation, which sets up the craft.
 */
#include "content/days/Days.h"
#include "content/screens/Day.h"
#include "content/sets/craft/CraftRoom.h"
#include "game/minigames/craft/invitation/Invitation.h"

namespace vow {

void InvitationDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Harp()});
  const CraftRoom room = AddCraftRoom(day.set);
  auto& flow = day.level.Add<Invitation_GameFlow>();
  AddInvitation(room, day.level, flow);
}

}  // namespace vow
