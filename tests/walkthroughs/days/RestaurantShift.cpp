#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr const char* kSteerHint = "Drag to walk";
constexpr const char* kFeet = "maid/blob shadow";
constexpr int kTables = 4;
/// Screen units: close enough to stand in a ring, and the thumb's push from the stick's middle.
constexpr float kClose = 22, kPush = 160, kSlowWithin = 70;
/// The maid keeps to the aisle down the middle, which the camera looks straight along.
constexpr float kAisle = 540;

std::string Table(int table) { return "table " + std::to_string(table); }

void StartTheShift(Player& player) {
  PressPlay(player);
  ExpectSeconds(player.WaitToRead(kSteerHint), 12, "the chef's lesson before the stick", 0.3f);
  ExpectSeconds(player.WaitToRead("01:39"), 0, "the countdown's first frame", 0.05f);
}

/// The shift is over, one way or the other.
bool Over(Player& player) {
  return player.Sees("win panel") || player.Sees("fail panel") || !player.CanTap("joystick");
}

/// Holds the stick toward a place on the screen until her feet are on it.
void SteerTo(Player& player, const std::function<Vec2()>& goal) {
  if (Over(player)) return;
  // Not Aim, which waits a moment: the shift's end may cover the stick meanwhile.
  const Vec2 stick = player.PlaceOf("joystick");
  player.Press(stick);
  for (int tries = 0; tries < 400; ++tries) {
    const Vec2 gap = goal() - player.PlaceOf(kFeet);
    const float distance = glm::length(gap);
    if (distance < kClose || Over(player)) break;
    player.MoveTo(stick + kPush * std::min(1.f, distance / kSlowWithin) * gap / distance, 1 / 30.f);
  }
  player.Release();
}

/// Out to the aisle, along it, and across to `target`: tables never stand in her way.
void WalkTo(Player& player, const std::string& target) {
  SteerTo(player, [&] { return Vec2(kAisle, player.PlaceOf(kFeet).y); });
  SteerTo(player, [&] { return Vec2(kAisle, player.PlaceOf(target).y); });
  SteerTo(player, [&] { return player.PlaceOf(target); });
}

/// The meal in her hands, if any.
std::optional<std::string> Carried(Player& player) {
  for (const char* meal : {"cake", "steak"}) {
    if (player.Sees(std::string("left hold/") + meal + " plate")) return meal;
  }
  return std::nullopt;
}

/// Takes up a meal: the seconds from standing in the station's ring to the plates in her hands.
float TakeUp(Player& player, const std::string& meal) {
  WalkTo(player, meal + " station/ring");
  if (Over(player)) return 0;
  const float lift = player.WaitUntil([&] { return Carried(player).has_value(); }, "the plates in her hands", 4);
  player.Wait(0.6f);  // She is let go once they settle.
  return lift;
}

/// Carries what she holds to the table and stands in its ring; true if the plates went down.
bool SetDown(Player& player, int table) {
  WalkTo(player, Table(table) + "/service zone/ring");
  for (int frames = 0; frames < 30 && Carried(player); ++frames) player.Wait(1 / 30.f);
  return !Carried(player);
}

/// What a table shows that it ordered, if it waits for a meal.
std::optional<std::string> OrderAt(Player& player, int table) {
  for (const char* meal : {"cake", "steak"}) {
    if (player.Sees(Table(table) + "/" + meal + " order")) return meal;
  }
  return std::nullopt;
}

/// The tables in the order in which they asked, as a waitress keeps them in mind.
class Orders {
 public:
  /// The table that has waited longest, for `meal` if given.
  std::optional<int> Next(Player& player, const std::optional<std::string>& meal = {}) {
    std::erase_if(asked_, [&](int table) { return !OrderAt(player, table); });
    for (int table = 1; table <= kTables; ++table) {
      if (OrderAt(player, table) && std::ranges::find(asked_, table) == asked_.end()) asked_.push_back(table);
    }
    for (const int table : asked_) {
      if (!meal || OrderAt(player, table) == meal) return table;
    }
    return std::nullopt;
  }

 private:
  std::vector<int> asked_;
};

void ServeTheShift(Player& player) {
  StartTheShift(player);
  Orders orders;
  // The first couple walks in and orders; its meal, carried in time, is eaten and leaves a tip.
  player.WaitUntil([&] { return orders.Next(player).has_value(); }, "a couple's order", 20);
  const int first = *orders.Next(player);
  ExpectSeconds(TakeUp(player, *OrderAt(player, first)), 1, "the plates flying up into her hands", 0.15f);
  Expect(SetDown(player, first), "the first couple served");
  ExpectSeconds(player.WaitFor(Table(first) + "/tip"), 5, "the couple eating before the tip", 0.3f);
  while (!Over(player)) {
    const auto meal = Carried(player);
    if (const auto table = orders.Next(player, meal)) {
      if (meal) {
        SetDown(player, *table);
      } else {
        TakeUp(player, *OrderAt(player, *table));
      }
    } else {
      player.Wait(0.25f);
    }
  }
  Expect(player.CountSeen("cross face") < 5, "fewer than five unhappy couples");
  player.WaitFor("win panel", 3);
}

void LetThemWait(Player& player) {
  StartTheShift(player);
  player.WaitUntil([&] { return player.CountSeen("cross face") == 5; }, "five unhappy couples", 100);
  ExpectSeconds(player.WaitFor("fail panel"), 1, "the fail panel after the fifth", 0.3f);
}

const Walkthrough walkthrough({
    {41, "serve the shift", Outcome::Win, ServeTheShift},
    {41, "let them wait", Outcome::Fail, LetThemWait},
});

}  // namespace
}  // namespace vow
