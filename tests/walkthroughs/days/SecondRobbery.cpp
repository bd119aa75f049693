#include "content/kit/sound/Sfx.h"
#include "walkthroughs/RobberySteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr const char* kPlea = "Burgled!";

/// The glass, held over the jewel box, lifts the print.
void FindThePrint(Player& player) {
  // A second, the fade's half second, a second more: the glass.
  ExpectSeconds(player.WaitFor("magnifying glass"), 1 + 0.5f + 1, "the glass on the dresser", 0.4f);
  player.Press(player.Aim("magnifying glass"));  // Once the fade has lifted.
  CoverWithTheGlass(player, "dusted print");
  ExpectSeconds(player.WaitToHear(sfx::Ding(), 4), 2 + 0.25f - 0.1f, "the print lifted", 0.3f);
  player.Release();
}

/// Under the microscope: the tuner's print is no match, and goes back; the burglar's is.
void MatchThePrint(Player& player) {
  // The match's second, and its camera's two.
  ExpectSeconds(player.WaitFor("Ottilie's print"), 1 - 0.25f + 2, "the print cards", 0.4f);
  player.Wait(1);  // They settle.
  player.Tap("Ottilie's print");
  ExpectSeconds(player.WaitToHear(sfx::Wrong()), 1.5f, "no match");
  // Back on the table a second later, and every card takes a tap again.
  ExpectSeconds(player.WaitUntil([&] { return player.CanTap("Felix's print"); }, "the cards free again"), 1,
                "the card back", 0.3f);
  player.Tap("Felix's print");
  ExpectSeconds(player.WaitToHear(sfx::Right()), 1.5f, "a match");
  // Two seconds, the fade's half second, and the ending.
  Await(player, "win panel", 2 + 0.5f + 3.5f);
}

void CatchTheBurglar(Player& player) {
  ReachTheRobberyGate(player, kPlea);
  player.Tap("Play now");
  WatchVideo(player);
  XRayTheFlat(player, 0.1f, {"hidden gold watch", "hidden diamond"});
  FindThePrint(player);
  MatchThePrint(player);
}

void DeclineAndSkip(Player& player) {
  ReachTheRobberyGate(player, kPlea);
  DeclineTheGateAndSkip(player);
}

const Walkthrough walkthrough({
    {51, "catch the burglar", Outcome::Win, CatchTheBurglar},
    {51, "decline and skip", Outcome::Next, DeclineAndSkip},
});

}  // namespace
}  // namespace vow
