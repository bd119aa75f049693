#include "content/cast/Actor.h"
#include "content/cast/stories/CarGroom.h"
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
  const Actor groom(BuildFigure(hall.root, cast::CarGroom(), {0, 0, 3.6f}, 180), hall.root);

  auto& drive = day.level.Add<DriveCar>();
  drive.man = groom.root;
  drive.manAnim = groom.animator;
  drive.source = groom.source;
  drive.walkPose = hall.set.spots.judging;
  drive.defaultMap = hall.root;
  Object& plea =
      Script(groom, "Our wedding car is SO plain! 😩", DriveCar::kTalk1Seconds, drive.talkBubble, drive.clip1);
  ShowWith(plea, AddCloseUp(hall.root, 0));
  Script(groom, "Dress it up, then drive it here?", DriveCar::kTalk2Seconds, drive.talkBubble2, drive.clip2);
  AddCarStages(day.set, day.level, drive);
  day.OnPlay(InOrder({Gesturing(groom.animator, "Wave"), Call(drive, &DriveCar::StartAndWalk)}));
}

}  // namespace vow
