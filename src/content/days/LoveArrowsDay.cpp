/*
 * Sets up a day on which Cupid comes to the desk on strike and leaves the shooting to the player.
 * The controller gets Cupid, the hall and his bow, then the arrow game is built around that same
 * controller, and play begins with its walk.
 */
#include "content/cast/Actor.h"
#include "content/cast/stories/Cupid.h"
#include "content/ceremony/DeskVisitor.h"
#include "content/ceremony/HallRoom.h"
#include "content/days/Days.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/Day.h"
#include "content/sets/plaza/LoveArrows.h"
#include "game/minigames/action/love_arrow/LoveArrowControl.h"

namespace vow {

void LoveArrowsDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Romance()});
  const HallRoom hall = BuildHallRoom(day);

  auto& control = day.level.Add<LoveArrowControl>();
  const Actor cupid = AddDeskVisitor(hall, control, cast::WearyCupid(),
                                     "I'm on strike! A thousand years of arrows and not one thank-you. 😤",
                                     "You do it! Any two you hit will fall in love. Aim well! 💘");
  control.man = cupid.root;
  control.manAnim = cupid.animator;
  control.weddingSaloon = hall.root;
  control.arrowSend = AddLoveBow(*cupid.root, "cupid's bow", {0.32f, 0.95f, 0.2f}, {0, 90, 0});
  control.arrowSend->Hide();
  // The bow's goal hangs from the hall and not from Cupid, so it stays in place however he moves.
  control.arrowSendPose = hall.root.AddChild("bow for the officiant", {0.25f, 1.15f, -1.6f}, {0, 0, -20});
  AddLoveArrows(day.set, day.level, control);
  day.OnPlay(Call(control, &LoveArrowControl::StartAndWalk));
}

}  // namespace vow
