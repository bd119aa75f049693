#include "walkthroughs/DirectPlay.h"
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/WalkSteps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

using walk_steps::GoOn;
using walk_steps::Pace;

constexpr int kDay = 35;
// Seconds for a row across the tattoo: the laser fires in pulses, and wants a slower hand.
/// Seconds for a tool to fly in; only then does it follow the finger.
constexpr float kToolFlies = 1;
constexpr float kSprayRow = 0.5f, kSpongeRow = 0.6f, kLaserRow = 2.2f;

/// Brock stops her, and says what is on his arm.
void MeetBrock(Player& player) {
  PressPlay(player);
  GoOn(player, Pace::Jog);
  Expect(player.Sees("Brock"), "the tattooed groom waits in the clearing");
  ExpectSeconds(player.WaitToRead("my arm still says TRACY"), 1, "he speaks after a moment");
  player.WaitToRead("Tracy was in 2009");
  Expect(!player.Reads("my arm still says TRACY"), "one line at a time");
  player.WaitFor("offer card/Let's do it!", 6);
}

/// Drags the tool at work over the tattoo, row by row, until its bar has gone.
void Rub(Player& player, const std::string& tool, float secondsARow) {
  player.WaitFor(tool + " ink left");
  player.Wait(kToolFlies + 0.05f);
  player.WaitUntil([&] { return !player.Sees("curtain/cloth"); }, "the fade to clear");
  for (int pass = 0; pass < 4 && player.Sees(tool + " ink left"); ++pass) {
    const Vec2 low = player.PlaceOf("tattoo's low corner");
    const Vec2 high = player.PlaceOf("tattoo's high corner");
    const Vec2 from = glm::min(low, high) - 30.f;
    const Vec2 to = glm::max(low, high) + 30.f;
    constexpr int kRows = 6;
    player.Press(player.PlaceOf(tool));
    for (int row = 0; row <= kRows && player.Sees(tool + " ink left"); ++row) {
      const float y = from.y + (to.y - from.y) * float(row) / kRows;
      const bool rightward = row % 2 == 0;
      player.MoveTo({rightward ? from.x : to.x, y}, 0.15f);
      player.MoveTo({rightward ? to.x : from.x, y}, secondsARow);
      if (pass == 0 && row == 0)
        Expect(player.Feels(), "the " + tool + " buzzes in the hand " + std::to_string(player.WaitToFeel(0.01f, 3)));
    }
    player.Release();
    player.Wait(0.1f);
  }
  Expect(!player.Sees(tool + " ink left"), "the " + tool + " has done its work");
}

void RemoveTattoo(Player& player) {
  player.WaitFor("spray ink left");
  Expect(player.Sees("step bar") && !player.Sees("day banner"), "the steps stand in for the day");
  Rub(player, "spray", kSprayRow);
  // The tool flies out from the moment its bar goes, in the last row rubbed.
  ExpectSeconds(player.WaitFor("sponge ink left"), 1, "the sponge comes in as the spray flies out", kSprayRow);
  Rub(player, "sponge", kSpongeRow);
  ExpectSeconds(player.WaitFor("laser ink left"), 1, "the laser after the sponge", kSpongeRow);
  Rub(player, "laser", kLaserRow);
  // The laser flies out, and he turns to thank her.
  ExpectSeconds(player.WaitToRead("Tracy who?"), 1 + 1.5f, "his thanks", kLaserRow);
}

void Accept(Player& player) {
  player.Tap("offer card/Let's do it!");
  ExpectSeconds(player.WaitFor("tattoo"), 1.5f, "the parlour, behind the fade");
  Expect(!player.Sees("pace gauge/speed"), "the walk stays halted");
}

void OnToTheHall(Player& player) {
  GoOn(player, Pace::Jog);
  player.Tap("Take it");
  walk_steps::ReachHall(player, Pace::Jog);
}

void TakeItOff(Player& player) {
  MeetBrock(player);
  Accept(player);
  RemoveTattoo(player);
  ExpectSeconds(player.WaitFor("pace gauge/speed"), 3 + 1, "the walk goes on behind the fade");
  Expect(player.Sees("day banner") && !player.Sees("step bar"), "the day is back");
  OnToTheHall(player);
}

const Walkthrough walkthrough({
    {kDay, "win", Outcome::Win,
     [](Player& player) {
       TakeItOff(player);
       for (int couple = 0; couple < 2; ++couple) hall_steps::JudgeRightly(player);
     }},
    {kDay, "refuse and two bad calls", Outcome::Fail,
     [](Player& player) {
       MeetBrock(player);
       player.Tap("offer card/No, thanks");
       ExpectSeconds(player.WaitFor("pace gauge/speed"), 0, "the walk goes on at once", 0.3f);
       Expect(!player.Sees("offer card/Let's do it!"), "the offer is gone");
       OnToTheHall(player);
       hall_steps::JudgeWrongly(player);
       hall_steps::JudgeWrongly(player);
     }},
    DirectPlayWay(kDay, "Tattoo removal",
                  [](Player& player) {
                    Expect(!player.Sees("pace gauge/speed"), "no walk in direct play");
                    player.WaitFor("tattoo");
                    RemoveTattoo(player);
                  }),
});

}  // namespace
}  // namespace vow
