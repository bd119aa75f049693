#include "content/kit/sound/Sfx.h"
#include "walkthroughs/Stealth.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr Vec2 kAnywhere{540, 700};
constexpr const char* kChairHint = "chair screen/hand";
constexpr const char* kFightHint = "fight screen/hand";
constexpr const char* kSteerHint = "Drag to sneak";

void ReachTheGate(Player& player) {
  PressPlay(player);
  ExpectSeconds(player.WaitFor("Play now"), 19, "the boss's talk");
}

void BreakTheChair(Player& player) {
  player.WaitFor(kChairHint);
  for (int tap = 0; tap < 8; ++tap) {
    player.TapAt(kAnywhere);
    player.Wait(0.25f);
  }
  player.WaitFor(kFightHint, 5);
}

/// Taps a little faster than once a second, which keeps her fighting, until she has won.
void Fight(Player& player) {
  const double started = player.Watch();
  while (!player.Sees(kSteerHint)) {
    Expect(player.Watch() - started < 40, "the guard is down within 40 s of quick taps");
    Expect(!player.Sees("fail panel"), "she stays on her feet");
    player.TapAt(kAnywhere);
    player.Wait(0.6f);
  }
}

void SneakOut(Player& player) {
  // From the room to the right-hand wall of the hall, and up it behind each guard's back.
  player.Steer({0.9f, 0.35f}, 1.1f);
  player.Steer({0.15f, 1}, 2.2f);
  WaitForHisBack(player, "near guard", "near guard's end");
  player.Steer({0.1f, 1}, 1.9f);
  WaitForHisBack(player, "far guard", "far guard's start");
  player.Steer({0.1f, 1}, 2);
  player.Steer({-0.9f, 0.25f}, 1.2f);
  player.Steer({-0.05f, 1}, 0.8f);
  // The chime at the way out may have begun during the last push.
  player.WaitToHear(sfx::Sparkle());
  ExpectSeconds(player.WaitFor("win panel"), 2.5f, "her joy before the win panel", 0.8f);
}

void BeatTheGuard(Player& player) {
  ReachTheGate(player);
  player.Tap("Play now");
  PayByVideo(player);
  BreakTheChair(player);
  Fight(player);
}

void FightYourWayOut(Player& player) {
  BeatTheGuard(player);
  SneakOut(player);
}

/// She never lifts a hand: every five seconds the guard takes his turn, and five blows floor her.
void TakeTheBeating(Player& player) {
  constexpr float kAfterBlow = 1;
  ReachTheGate(player);
  player.Tap("Play now");
  PayByTicket(player);
  BreakTheChair(player);
  for (int blow = 0; blow < 5; ++blow) {
    const float waited = player.WaitUntil([&] { return player.Hears(sfx::Punch()) || player.Hears(sfx::Kick()); },
                                          "the guard's blow", 7);
    // His turns come every five seconds, and each blow lands as early in its turn as the last.
    if (blow > 0) ExpectSeconds(waited + kAfterBlow, 5, "his turns five seconds apart", 0.3f);
    player.Wait(kAfterBlow);
  }
  ExpectSeconds(player.WaitFor("fail panel"), 1, "the fail panel two seconds after she falls", 0.6f);
}

void WalkIntoTheLight(Player& player) {
  BeatTheGuard(player);
  player.Steer({0.05f, 1}, 3.5f);
  player.WaitToHear(sfx::Shot());
  ExpectSeconds(player.WaitFor("fail panel"), 1.5f, "the fail panel 2.5 s after the catch", 0.5f);
}

const Walkthrough walkthrough({
    {54, "beat him and sneak out", Outcome::Win, FightYourWayOut},
    {54, "take the beating", Outcome::Fail, TakeTheBeating, {{"Ticket", 1}}},
    {54, "walk into the light", Outcome::Fail, WalkIntoTheLight},
});

}  // namespace
}  // namespace vow
