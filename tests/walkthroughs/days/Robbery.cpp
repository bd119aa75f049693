#include "content/kit/sound/Sfx.h"
#include "walkthroughs/DirectPlay.h"
#include "walkthroughs/RobberySteps.h"
#include "walkthroughs/Steps.h"

namespace vow {
namespace {

/// On the dresser: the perfume is clean, and the jewel box has the thumbprint.
void FindThePrint(Player& player) {
  // A second, the fade's half second, a second more: the glass.
  ExpectSeconds(player.WaitFor("magnifying glass"), 1 + 0.5f + 1, "the glass on the dresser", 0.4f);
  player.Tap("perfume");
  ExpectSeconds(player.WaitFor("look closer"), 3, "the perfume is clean");
  player.Tap("jewel box");
  ExpectSeconds(player.WaitFor("Sly's card"), 3 + 1 + 2, "the suspects' cards");
}

constexpr float kDrag = 0.6f;
/// The card reaches the slot about halfway through the drag: `kIn` before the finger lifts.
constexpr float kIn = kDrag / 2;

void DropIn(Player& player, std::string_view card) {
  player.Wait(1);  // They settle.
  player.Drag({player.Aim(card), player.PlaceOf("card reader")}, kDrag);
}

void CatchTheThief(Player& player) {
  FindThePrint(player);
  DropIn(player, "Sly's card");
}

void SolveTheRobbery(Player& player, float afterStart) {
  XRayTheFlat(player, afterStart, {"hidden necklace", "hidden ring"});
  CatchTheThief(player);
}

void CatchHimByVideo(Player& player) {
  ReachTheRobberyGate(player, "My wedding jewels");
  player.Tap("Play now");
  WatchVideo(player);
  SolveTheRobbery(player, 0.1f);
  // A second in the slot, the fade's half second, and the ending.
  ExpectSeconds(player.WaitFor("win panel"), 1 + 0.5f + 3.5f - kIn, "the win", 0.3f);
}

void BlameTheCleaner(Player& player) {
  ReachTheRobberyGate(player, "My wedding jewels");
  player.Tap("Play now");
  WatchVideo(player);
  XRayTheFlat(player, 0.1f, {"hidden necklace", "hidden ring"});
  FindThePrint(player);
  DropIn(player, "Wes's card");
  ExpectSeconds(player.WaitFor("fail panel"), 1 + 1 - kIn, "the fail", 0.3f);
}

void DeclineAndSkip(Player& player) {
  ReachTheRobberyGate(player, "My wedding jewels");
  DeclineTheGateAndSkip(player);
}

/// No gate: the search begins as she finishes.
void PlayDirect(Player& player) {
  Hear(player, "My wedding jewels", 1);
  SolveTheRobbery(player, 4 + 0.5f + 0.1f);
}

const Walkthrough walkthrough({
    {28, "catch him by video", Outcome::Win, CatchHimByVideo},
    {28, "blame the cleaner", Outcome::Fail, BlameTheCleaner},
    {28, "decline and skip", Outcome::Next, DeclineAndSkip},
    DirectPlayWay(28, "The robbery", PlayDirect),
});

}  // namespace
}  // namespace vow
