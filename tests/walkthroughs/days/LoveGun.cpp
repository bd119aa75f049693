#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr const char* kIvy = "Ivy/love zone";
constexpr const char* kRoxy = "Roxy/love zone";

void ReachTheScan(Player& player) {
  PressPlay(player);
  Hear(player, "Behold my newest invention", 2 + 3.5f);
  Expect(player.Sees("Faster"), "the speed-up offered");
  Hear(player, "Point it at anyone", 4);
  Hear(player, "A full heart", 5);
  Hear(player, "I'm Rico", 5 + 0.5f + 2 + 2 + 1 + 3.5f);
  Hear(player, "So which one?", 5);
  Await(player, "Love scan", 3.5f);
  player.Tap("Love scan");
  Expect(!player.Sees("Faster"), "the speed-up over");
  Await(player, "love scan hints/hand", 3.2f);
  Expect(player.Reads("%0"), "both hearts empty");
}

/// Reads her a while, then looks away and back: the count waits for the beam.
void ReadBothHearts(Player& player) {
  ReachTheScan(player);
  player.Press(player.PlaceOf(kIvy));
  player.Wait(0.05f);
  Expect(!player.Sees("love scan hints/hand"), "the hint gone at the touch");
  player.Wait(1);
  player.MoveTo(player.PlaceOf("between the women") + Vec2(0, -350), 0.1f);
  player.Wait(0.3f);
  Expect(player.Reads("SEARCH"), "the gun searching again");
  const std::string half = player.Read("Ivy's heart");
  player.Wait(1);
  Expect(player.Read("Ivy's heart") == half && half != "%0" && half != "%94", "her reading kept off the beam");
  player.MoveTo(player.PlaceOf(kIvy), 0.1f);
  player.WaitToRead("%94", 3);
  player.WaitToRead("DONE", 0.1f);  // The wait after her last point.
  player.MoveTo(player.PlaceOf(kRoxy), 0.2f);
  player.WaitToRead("%17", 1.5f);
  player.Release();
  Await(player, "who to marry", 1 + 2 + 1);
  Expect(player.Reads("%94") && player.Reads("%17"), "both readings there to choose by");
  Expect(!player.Reads("Who truly loves"), "the scan's question gone");
}

const Walkthrough walkthrough({
    {13, "the one who loves him", Outcome::Win,
     [](Player& player) {
       ReadBothHearts(player);
       player.Tap("who to marry/Ivy");
       Await(player, "win panel", 2 + 2.5f + 0.5f + 0.2f + 4.2f + 1);
     }},
    {13, "the one who loves his yacht", Outcome::Fail,
     [](Player& player) {
       ReadBothHearts(player);
       player.Tap("who to marry/Roxy");
       Await(player, "fail panel", 2 + 2.5f + 0.5f + 0.2f + 3.5f + 1);
     }},
});

}  // namespace
}  // namespace vow
