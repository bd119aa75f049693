#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

/// Holds of the gas that stop short of each crossing while its traffic goes by, the waits for it, and the last run
/// to the hall. With the car's pick-up of 3 m/s² to 8 m/s and its stop within 1.3 s, each hold ends just past the
/// zone that sets the traffic off.
constexpr float kHolds[] = {3.45f, 5.75f, 5.5f};
constexpr float kTrafficSeconds = 3.4f;
constexpr float kLastRun = 7;

void ReachTheGarage(Player& player) {
  PressPlay(player);
  Hear(player, "SO plain", 4.5f);
  Hear(player, "Dress it up", 2.7f);
  Hear(player, "Pick a colour", 2.5f + 2.5f);
}

void Decorate(Player& player, std::string_view colour, std::string_view flowers, std::string_view back) {
  player.Tap(fmt::format("paint/{}", colour));
  player.Tap("paint/Next");
  player.Wait(0.6f);  // The camera moves to the bonnet.
  player.Tap(fmt::format("flowers/{}", flowers));
  player.Tap("flowers/Next");
  player.Wait(0.6f);
  player.Tap(fmt::format("back/{}", back));
  player.Tap("back/Drive!");
  Await(player, "drive screen/Gas", 0.5f + 2.2f);
  player.WaitFor("drive screen/hint/hand", 2);  // As the fade clears.
}

void DriveCarefully(Player& player) {
  player.Wait(0.6f);
  const Vec2 gas = player.Aim("drive screen/Gas");
  for (const float hold : kHolds) {
    player.Press(gas);
    Expect(!player.Sees("drive screen/hint/hand"), "the hint goes at the first hold");
    player.Wait(hold);
    player.Release();
    player.Wait(kTrafficSeconds);
  }
  player.Press(gas);
  player.WaitFor("win panel", kLastRun + 1);
  player.Release();
}

void DrivePlain(Player& player) {
  ReachTheGarage(player);
  Decorate(player, "Red", "Posy", "Heart");
  DriveCarefully(player);
}

void FloorIt(Player& player) {
  ReachTheGarage(player);
  Decorate(player, "Purple", "Rose", "Cans");
  player.Wait(0.6f);
  player.Press(player.Aim("drive screen/Gas"));
  player.WaitFor("fail panel", 8);
  player.Release();
}

/// Each premium option by video: its video sign goes, and it stays chosen.
void ByVideo(Player& player, std::string_view step, std::string_view option) {
  const std::string tile = fmt::format("{}/{}", step, option);
  Expect(player.Sees(tile + "/video icon"), "a video sign on the third option");
  player.Tap(tile);
  WatchVideo(player);
  player.Wait(0.5f);
  Expect(!player.Sees(tile + "/video icon") && player.Sees(tile + "/selected"), "the third option unlocked");
}

void DriveInStyle(Player& player) {
  ReachTheGarage(player);
  ByVideo(player, "paint", "Gold");
  player.Tap("paint/Red");
  player.Tap("paint/Gold");  // Again, with no second video.
  player.Tap("paint/Next");
  player.Wait(0.6f);
  ByVideo(player, "flowers", "Garland");
  player.Tap("flowers/Next");
  player.Wait(0.6f);
  ByVideo(player, "back", "Diamond");
  player.Tap("back/Drive!");
  Await(player, "drive screen/Gas", 0.5f + 2.2f);
  player.WaitFor("drive screen/hint/hand", 2);
  DriveCarefully(player);
}

const Walkthrough walkthrough({
    {30, "a careful drive to the hall", Outcome::Win, DrivePlain},
    {30, "straight into the traffic", Outcome::Fail, FloorIt},
    {30, "gold, a garland and a diamond by video", Outcome::Win, DriveInStyle},
});

}  // namespace
}  // namespace vow
