/*
 * Sets up a timed shift of serving couples in a restaurant: the room and its camera first, then a
 * description of the shift with its texts, timings and guests, which is handed over in one piece
 * at the end.
 */
#include "content/cast/Roster.h"
#include "content/days/Days.h"
#include "content/screens/Day.h"
#include "content/sets/restaurant/Restaurant.h"
#include "content/sets/restaurant/RestaurantShift.h"
#include "engine/camera/VirtualCamera.h"

namespace vow {

void RestaurantShiftDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Shop()});
  const Restaurant restaurant = BuildRestaurant(day.set);
  AddVirtualCamera(day.set, "restaurant camera", {0, 9.4f, -7.6f}, {0, 0, 0.9f}, 48);

  ShiftLook look{.seconds = 100,
                 .patience = 30,
                 .eating = 5,
                 .welcome = "Welcome to my bistro, darling! Tonight, love is on the menu. 💕",
                 .howTo = "Bring each couple the dish they show, before they get grumpy!",
                 .steerCaption = "Drag to walk"};
  // Four couples of the hall, one to a table; the first is already at the door.
  const auto& roster = cast::Roster();
  // Entry i belongs to roster couple i, so a fifth guest needs a fifth time here as well as a
  // higher loop bound. The first couple carries the time 10 but is also marked to come at once.
  constexpr float kSpawnTimes[] = {10, 9, 13, 17};
  for (int i = 0; i < 4; ++i) {
    const CoupleProfile& couple = roster[std::size_t(i)];
    look.guests.push_back(
        {.man = couple.man.person, .woman = couple.woman.person, .spawnTime = kSpawnTimes[i], .comeAtOnce = i == 0});
  }
  AddRestaurantShift(day, restaurant, look);
}

}  // namespace vow
