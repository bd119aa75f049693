#include "walkthroughs/DirectPlay.h"
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/WalkSteps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

using walk_steps::GoOn;
using walk_steps::Pace;

constexpr int kDay = 19;
/// The arrival view, then the close-up with the shaver put away.
constexpr float kArrivalSeconds = 1, kShaverHiddenSeconds = 2;
/// From the end of the beard to his thanks.
constexpr float kThanksSeconds = 1.5f;
/// Screen units for each stroke's turn of the close-up, about a dozen degrees.
constexpr float kTurn = 40;
/// Down, round and up.
constexpr float kDown = 0.25f, kRound = 0.2f, kUp = 0.45f, kStrokeSeconds = kDown + kRound + kUp;

/// Duncan stops her, and asks for a shave.
void MeetDuncan(Player& player) {
  PressPlay(player);
  GoOn(player, Pace::Jog);
  Expect(player.Sees("Duncan"), "the bearded groom waits in the clearing");
  ExpectSeconds(player.WaitToRead("I can't find my chin"), 1, "he speaks after a moment");
  player.WaitToRead("Ten years of beard");
  player.WaitFor("offer card/Let's do it!", 6);
}

/// Down without cutting, a turn round him, then a swipe up that cuts.
void Stroke(Player& player, float turn) {
  const Vec2 shaver = player.PlaceOf("shaver");
  const Vec2 start{shaver.x, shaver.y + 150};
  player.Press(start);
  player.MoveTo(start - Vec2(0, 700), kDown);
  player.MoveTo(start + Vec2(turn, -700), kRound);
  player.MoveTo(start + Vec2(turn, 500), kUp);
  player.Release();
}

void Shave(Player& player) {
  ExpectSeconds(player.WaitToRead("Swipe up to shave!"), kArrivalSeconds, "the close-up", 0.3f);
  ExpectSeconds(player.WaitFor("shaver"), kShaverHiddenSeconds, "the shaver comes out");
  Expect(player.Sees("shave screen/hand"), "a hand shows the swipe");
  // Round to one cheek, across to the other, and back.
  const auto done = [&] { return !player.Sees("shaver"); };
  for (int stroke = 0; stroke < 8 && !done(); ++stroke) Stroke(player, -kTurn);
  for (int pass = 0; pass < 3 && !done(); ++pass) {
    for (int stroke = 0; stroke < 15 && !done(); ++stroke) Stroke(player, pass % 2 ? -kTurn : kTurn);
  }
  Expect(done(), "the beard is off");
  // The beard may have come off during the last stroke.
  ExpectSeconds(player.WaitToRead("I can see my chin again"), kThanksSeconds, "his thanks", kStrokeSeconds);
}

void Accept(Player& player) {
  player.Tap("offer card/Let's do it!");
  ExpectSeconds(player.WaitFor("barber pole"), 1.5f, "the barber's, behind the fade");
}

void OnToTheHall(Player& player) {
  GoOn(player, Pace::Jog);
  player.Tap("Take it");
  walk_steps::ReachHall(player, Pace::Jog);
  ExpectSeconds(player.WaitToRead("ready at last"), 1, "Duncan has his say first", 1);
  Expect(!player.Sees("Approve"), "no verdict while he speaks");
  player.WaitToRead("before my beard grows back");
}

const Walkthrough walkthrough({
    {kDay, "win", Outcome::Win,
     [](Player& player) {
       MeetDuncan(player);
       Accept(player);
       Shave(player);
       ExpectSeconds(player.WaitFor("pace gauge/speed"), 3 + 1, "the walk goes on behind the fade", 1);
       OnToTheHall(player);
       for (int couple = 0; couple < 3; ++couple) hall_steps::JudgeRightly(player);
     }},
    {kDay, "refuse and two bad calls", Outcome::Fail,
     [](Player& player) {
       MeetDuncan(player);
       player.Tap("offer card/No, thanks");
       ExpectSeconds(player.WaitFor("pace gauge/speed"), 0, "the walk goes on at once", 0.3f);
       OnToTheHall(player);
       hall_steps::JudgeWrongly(player);
       hall_steps::JudgeWrongly(player);
     }},
    DirectPlayWay(kDay, "A quick shave",
                  [](Player& player) {
                    Expect(!player.Sees("pace gauge/speed"), "no walk in direct play");
                    Expect(!player.Sees("Skip"), "no skip in direct play");
                    Shave(player);
                  }),
});

}  // namespace
}  // namespace vow
