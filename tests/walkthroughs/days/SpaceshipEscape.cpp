#include "content/kit/sound/Sfx.h"
#include "walkthroughs/DirectPlay.h"
#include "walkthroughs/Stealth.h"
#include "walkthroughs/Steps.h"

namespace vow {
namespace {

/// Day 39 is played in the scene after the dating one.
constexpr int kDayAfterTheDate = 40;
constexpr const char* kSteerHint = "Drag to sneak";

// Up on the stick is away from the camera; right is to the screen's right, toward the rail she keeps to.
constexpr Vec2 kToTheRail{1, 0.3f}, kAlongTheRail{0.2f, 1}, kToTheHatch{-0.96f, 0.2f};

void ReachTheGate(Player& player) {
  PressPlay(player);
  ExpectSeconds(player.WaitFor("Play now"), 10.5f, "the officiant's plan and the view of the deck");
}

/// From the start of the walk along the rail, past both guards, to the rocket.
void SneakAboard(Player& player) {
  player.WaitToRead(kSteerHint);
  player.Steer(kToTheRail, 1.2f);
  player.Steer(kAlongTheRail, 1.3f);
  WaitForHisBack(player, "near guard", "near guard's end");
  player.Steer(kAlongTheRail, 1.95f);
  WaitForHisBack(player, "far guard", "far guard's start");
  player.Steer(kAlongTheRail, 1.95f);
  player.Steer(kToTheHatch, 1.2f);
}

/// She glides aboard, and after 2 s the rocket lifts; the panel comes a second after.
void TakeOff(Player& player) {
  player.Wait(1.2f);
  const Vec2 parked = player.PlaceOf("rocket");
  player.WaitUntil([&] { return player.PlaceOf("rocket") != parked; }, "the rocket to lift");
}

void Escape(Player& player) {
  SneakAboard(player);
  TakeOff(player);
}

void EscapeByVideo(Player& player) {
  ReachTheGate(player);
  player.Tap("Play now");
  PayByVideo(player);
  Escape(player);
  ExpectSeconds(player.WaitFor("win panel"), 1, "the flight before the win panel");
}

void EscapeByTicket(Player& player) {
  ReachTheGate(player);
  DoubleTap(player, player.Aim("Play now"));
  PayByTicket(player);
  Escape(player);
  ExpectSeconds(player.WaitFor("win panel"), 1, "the flight before the win panel");
}

/// Straight up the middle as the near guard turns toward it.
void WalkIntoTheLight(Player& player) {
  ReachTheGate(player);
  player.Tap("Play now");
  PayByVideo(player);
  player.WaitToRead(kSteerHint);
  player.Steer({0.1f, 1}, 1.3f);
  WaitForHisBack(player, "near guard", "near guard's start");
  player.Steer({0.1f, 1}, 1.2f);
  player.WaitToHear(sfx::Shot());
  ExpectSeconds(player.WaitToFeel(0.9f), 0.3f, "the bolt's jolt", 0.3f);
  ExpectSeconds(player.WaitFor("fail panel"), 2.3f, "the fail panel 3.5 s after the catch", 0.35f);
}

/// "No, thanks" offers the day's skip, which is paid for.
void DeclineAndSkip(Player& player) {
  ReachTheGate(player);
  player.Tap("No, thanks");
  player.Tap("Skip day");
  PayByVideo(player);
}

const Walkthrough walkthrough({
    {38, "escape by video", Outcome::Win, EscapeByVideo},
    {38, "escape by ticket", Outcome::Win, EscapeByTicket, {{"Ticket", 1}}},
    {38, "caught", Outcome::Fail, WalkIntoTheLight},
    {38, "decline and skip", Outcome::Next, DeclineAndSkip},
    DirectPlayWay(38, "Spaceship escape", Escape, kDayAfterTheDate),
});

}  // namespace
}  // namespace vow
