#include <cmath>

#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

/// Where a finger taps: on the floor, away from every button.
constexpr Vec2 kFloor{540, 1250};

enum class Aim { Green, Yellow, Red };

/// How far the heart on the bar stands from the bar's middle, in screen units.
float NeedleOut(const Player& player) {
  return std::abs(player.PlaceOf("dance bar/needle").x - player.PlaceOf("dance bar").x);
}

/// The zones as they are painted, in screen units from the middle, with a margin for the frame of the touch.
bool Over(const Player& player, Aim aim) {
  const float out = NeedleOut(player);
  switch (aim) {
    case Aim::Green:
      return out < 100;
    case Aim::Yellow:
      return out > 190 && out < 320;
    case Aim::Red:
      return out > 395;
  }
  return false;
}

void ReachTheDance(Player& player) {
  PressPlay(player);
  Hear(player, "two left feet", 5.5f);
  Hear(player, "tap on the green", 4.5f);
  Await(player, "dance bar", 8);
  Expect(player.Sees("dance screen/hint/hand"), "a hand shows where to tap");
}

void TapOver(Player& player, Aim aim) {
  player.WaitUntil([&] { return Over(player, aim); }, "the heart over the zone", 10);
  player.Press(kFloor);
  Expect(player.Feels(), "each step in the finger");
  player.Release();
}

/// Taps with the heart over the zone, and checks that it then stands still for the dance step.
void Step(Player& player, Aim aim) {
  TapOver(player, aim);
  const float at = player.PlaceOf("dance bar/needle").x;
  player.Wait(aim == Aim::Green ? 2.1f : 3.3f);
  Expect(player.PlaceOf("dance bar/needle").x == at, "the heart stands still while they dance");
  Expect(!player.Sees("dance screen/hint/hand"), "the hint goes at the first step");
  player.Wait(0.4f);
}

void DanceFiveTurns(Player& player) {
  ReachTheDance(player);
  for (int turn = 0; turn < 4; ++turn) Step(player, Aim::Green);
  TapOver(player, Aim::Green);
  player.Wait(0.1f);
  Expect(!player.Sees("dance bar"), "the bar goes at 100 points");
  Await(player, "win panel", 3 - 0.1f);
}

void DanceAllSteps(Player& player) {
  ReachTheDance(player);
  for (const Aim aim : {Aim::Yellow, Aim::Green, Aim::Yellow, Aim::Yellow, Aim::Green, Aim::Yellow}) Step(player, aim);
  TapOver(player, Aim::Green);
  player.WaitFor("win panel", 4);
}

void TreadOnToes(Player& player) {
  ReachTheDance(player);
  Step(player, Aim::Green);
  TapOver(player, Aim::Red);
  player.Wait(0.2f);
  Expect(!player.Sees("dance bar"), "the bar goes at a red tap");
  Await(player, "fail panel", 2 - 0.2f);
}

const Walkthrough walkthrough({
    {52, "five turns", Outcome::Win, DanceFiveTurns},
    {52, "side steps and turns", Outcome::Win, DanceAllSteps},
    {52, "tread on her toes", Outcome::Fail, TreadOnToes},
});

}  // namespace
}  // namespace vow
