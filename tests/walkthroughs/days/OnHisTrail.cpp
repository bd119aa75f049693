#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

/// From the start of her second line to the hold hint: the line, the fade, the sneak's start on the pair and behind
/// the heroine.
constexpr float kToTheSneakSeconds = 4.5f + 0.5f + 2.5f + 2 + 2;
/// From the start of a hold to being seen, with the needle from its calm start at 60 degrees to the limit.
constexpr float kToBeSeenSeconds = (60 + 73.74f) / 35;
constexpr const char* kWarning = "careful/banner";

void HearMia(Player& player) {
  const VoiceCheck ear(player);
  PressPlay(player);
  Hear(player, "at the gym", 1 + 3.5f);
  Expect(player.Sees("Faster"), "the speed-up offered");
  Hear(player, "Follow him", 4.5f);
  Await(player, "hold hint/hand", kToTheSneakSeconds);
  Expect(player.Sees("suspicion"), "the needle shown");
  Expect(!player.Sees("Faster"), "the speed-up over");
}

/// Holds until the warning comes, and lets go until it goes and a little longer, until the pair are caught.
void CreepUp(Player& player) {
  const Vec2 ground{540, 1300};
  // The needle goes when they are caught.
  for (int stretch = 0; stretch < 20 && player.Sees("suspicion"); ++stretch) {
    player.Press(ground);
    player.WaitUntil([&] { return player.Sees(kWarning) || !player.Sees("suspicion"); }, "the warning or the end");
    const bool caught = !player.Sees("suspicion");
    Expect(caught || player.Feels(), "the warning buzzes");
    player.Release();
    if (caught) return;
    player.WaitUntil([&] { return !player.Sees(kWarning); }, "calm again");
    Expect(!player.Feels(), "the buzz stops with the warning");
    player.Wait(1.5f);  // For the needle to swing well back.
  }
}

const Walkthrough walkthrough({
    {24, "creep up and snap them", Outcome::Win,
     [](Player& player) {
       HearMia(player);
       CreepUp(player);
       Expect(!player.Sees("suspicion") && !player.Sees("fail panel"), "caught them unseen");
       Await(player, "Snap it!", 2 + 1);
       player.Tap("Snap it!");
       Expect(player.Sees("flash"), "the flash");
       Await(player, "win panel", 1.5f + 2);
     }},
    {24, "rush after him and be seen", Outcome::Fail,
     [](Player& player) {
       HearMia(player);
       player.Press({540, 1300});
       ExpectSeconds(player.WaitUntil([&] { return player.Sees(kWarning); }, "the warning"), 60.f / 35, "the warning");
       Expect(player.Feels(), "the warning buzzes");
       ExpectSeconds(player.WaitUntil([&] { return !player.Sees("suspicion"); }, "seen"), kToBeSeenSeconds - 60.f / 35,
                     "being seen");
       Expect(!player.Feels(), "the buzz stops when she is seen");
       Expect(!player.Sees(kWarning), "no warning once seen");
       Await(player, "fail panel", 3);
       player.Release();
     }},
});

}  // namespace
}  // namespace vow
