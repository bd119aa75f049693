#include "content/kit/sound/Sfx.h"
#include "walkthroughs/DirectPlay.h"
#include "walkthroughs/Steps.h"

namespace vow {
namespace {

void ReachTheGate(Player& player) {
  const VoiceCheck ear(player);
  PressPlay(player);
  Hear(player, "My wedding jewels", 1);
  Await(player, "Play now", 4 + 0.5f);
}

/// Holds the scanner over the thing seen in it until it is found.
void ScanFor(Player& player, std::string_view thing) {
  constexpr float kMove = 0.6f;
  player.WaitUntil([&] { return !player.Hears(sfx::Ding()); }, "the last find's chime to end", 3);
  player.Press(player.PlaceOf("scanner"));
  player.MoveTo(player.PlaceOf(thing), kMove);
  // Two seconds over it, from about halfway through the move, and the quarter second of its punch.
  ExpectSeconds(kMove + player.WaitToHear(sfx::Ding(), 4), kMove / 2 + 2 + 0.25f, "the find", 0.35f);
  player.Release();
}

/// The room comes into view, and then the scanner, which stays put for its first two seconds.
void XRayTheFlat(Player& player, float afterStart) {
  ExpectSeconds(player.WaitFor("scanner"), afterStart + 2.5f, "the scanner");
  const Vec2 rest = player.Aim("scanner");
  player.Press(rest);
  player.MoveTo(rest + Vec2(0, 300), 0.5f);
  player.Wait(1);
  const float moved = glm::distance(player.PlaceOf("scanner"), rest);
  Expect(moved < 2, "the scanner still, at first, not " + std::to_string(moved));
  player.Release();
  player.Wait(0.6f);
  // Over the sofa the lens shows a necklace inside it, and over the urn a ring.
  ScanFor(player, "hidden necklace");
  ScanFor(player, "hidden ring");
}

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
  XRayTheFlat(player, afterStart);
  CatchTheThief(player);
}

void CatchHimByVideo(Player& player) {
  ReachTheGate(player);
  player.Tap("Play now");
  WatchVideo(player);
  SolveTheRobbery(player, 0.1f);
  // A second in the slot, the fade's half second, and the ending.
  ExpectSeconds(player.WaitFor("win panel"), 1 + 0.5f + 3.5f - kIn, "the win", 0.3f);
}

void BlameTheCleaner(Player& player) {
  ReachTheGate(player);
  player.Tap("Play now");
  WatchVideo(player);
  XRayTheFlat(player, 0.1f);
  FindThePrint(player);
  DropIn(player, "Wes's card");
  ExpectSeconds(player.WaitFor("fail panel"), 1 + 1 - kIn, "the fail", 0.3f);
}

void DeclineAndSkip(Player& player) {
  ReachTheGate(player);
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
