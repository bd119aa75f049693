#include "content/days/Days.h"
#include "content/screens/Day.h"
#include "content/sets/hall/Guests.h"
#include "engine/camera/VirtualCamera.h"

namespace vow {

void OrdinaryDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const HallSet hall = BuildHallSet(day.set);
  AddGuests(hall);
  hall.shots.desk.pose->Add<VirtualCamera>();
}

}  // namespace vow
