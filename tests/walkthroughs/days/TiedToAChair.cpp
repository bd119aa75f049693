/*
 * Drives day 11 from the boss's talk to the payment gate, then through two feats: breaking a chair
 * with quick taps and turning three screws with long holds. The gate is passed by video, passed by
 * ticket or declined, and the direct-play entry runs the escape without it. The ticket run also
 * breaks off both feats midway, to see what progress a pause costs.
 */
#include "content/kit/sound/Sfx.h"
#include "walkthroughs/DirectPlay.h"
#include "walkthroughs/Steps.h"

namespace vow {
namespace {

constexpr Vec2 kAnywhere{540, 700};
constexpr const char* kTapHint = "chair screen/hand";
constexpr const char* kHoldHint = "screw screen/hand";

void ReachTheGate(Player& player) {
  PressPlay(player);
  ExpectSeconds(player.WaitFor("Play now"), 19, "the boss's talk");
}

void Rock(Player& player, int taps) {
  for (int tap = 0; tap < taps; ++tap) {
    player.TapAt(kAnywhere);
    player.Wait(0.25f);
  }
}

void BreakTheChair(Player& player) {
  player.WaitFor(kTapHint);
  Rock(player, 8);
  Expect(!player.Sees("strain"), "eight quick taps break the chair");
}

void OpenTheDoor(Player& player) {
  for (int screw = 0; screw < 3; ++screw) {
    player.WaitFor(kHoldHint);
    player.Wait(screw == 0 ? 2.5f : 0.3f);
    player.Hold(kAnywhere, 1.7f);
  }
}

void Escape(Player& player) {
  BreakTheChair(player);
  OpenTheDoor(player);
}

void EscapeByVideo(Player& player) {
  ReachTheGate(player);
  player.Tap("Play now");
  PayByVideo(player);
  Escape(player);
  ExpectSeconds(player.WaitFor("win panel"), 7.4f, "the walk to freedom");
}

void TapBehindTheSettings(Player& player) {
  player.Tap("Settings");
  // Eight taps are enough to break the chair, so if they got through the settings the strain bar
  // would be gone.
  for (int tap = 0; tap < 8; ++tap) player.TapAt({540, 300});
  Expect(player.Sees("strain") && !player.Hears(sfx::CreakLoop()), "the chair rests in silence behind the settings");
  player.Tap("settings/Close");
}

void EscapeByTicketWithPauses(Player& player) {
  ReachTheGate(player);
  DoubleTap(player, player.Aim("Play now"));
  PayByTicket(player);
  player.WaitFor(kTapHint);
  TapBehindTheSettings(player);
  player.WaitFor(kTapHint);
  // Seven taps are one short of breaking the chair. The wait for the hint is the pause, and seven
  // more make fourteen in all, so the chair holds only if the count began afresh.
  Rock(player, 7);
  ExpectSeconds(player.WaitFor(kTapHint), 0.45f, "the hint's return after seven taps");
  Rock(player, 7);
  Expect(player.Sees("strain"), "a pause undoes the rocking");
  BreakTheChair(player);

  player.WaitFor(kHoldHint);
  player.Wait(2.5f);
  for (int screw = 0; screw < 3; ++screw) {
    player.WaitFor(kHoldHint);
    // Holds of 1 s and 0.7 s add up to the single 1.7 s hold in OpenTheDoor: unlike the rocking, a
    // screw keeps its turn after a release.
    player.Hold(kAnywhere, 1);
    ExpectSeconds(player.WaitFor(kHoldHint), 2, "the hint's return after a release");
    player.Hold(kAnywhere, 0.7f);
  }
}

void DeclineAndSkip(Player& player) {
  ReachTheGate(player);
  DeclineTheGateAndSkip(player);
}

const Walkthrough walkthrough({
    {11, "escape by video", Outcome::Win, EscapeByVideo},
    {11, "escape by ticket, with pauses", Outcome::Win, EscapeByTicketWithPauses, {{"Ticket", 1}}},
    {11, "decline and skip", Outcome::Next, DeclineAndSkip},
    DirectPlayWay(11, "Tied to a chair", Escape),
});

}  // namespace
}  // namespace vow
