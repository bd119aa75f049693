/*
 * Sets up a groom at the desk who asks for his plain car to be decorated and driven to him. One
 * controller joins the hall, the groom and the car stages.
 */
#include "content/cast/Actor.h"
#include "content/cast/stories/CarGroom.h"
#include "content/ceremony/DeskVisitor.h"
#include "content/ceremony/HallRoom.h"
#include "content/days/Days.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/Day.h"
#include "content/sets/road/CarStages.h"
#include "game/minigames/action/wedding_car/DriveCar.h"

namespace vow {

void WeddingCarDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Romance()});
  const HallRoom hall = BuildHallRoom(day);

  auto& drive = day.level.Add<DriveCar>();
  const Actor groom = AddDeskVisitor(hall, drive, cast::CarGroom(), "Our wedding car is SO plain! 😩",
                                     "Dress it up, then drive it here?");
  drive.man = groom.root;
  drive.manAnim = groom.animator;
  drive.defaultMap = hall.root;
  AddCarStages(day.set, day.level, drive);
  // The controller is started from the play callback, after its groom, map and stages have been
  // set.
  day.OnPlay(InOrder({Gesturing(groom.animator, "Wave"), Call(drive, &DriveCar::StartAndWalk)}));
}

}  // namespace vow
