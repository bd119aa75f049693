#include <cmath>

#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

/// Screen units between the reticle and a guest, across.
float Off(const Player& player, std::string_view guest) {
  return player.PlaceOf(guest).x - player.PlaceOf("reticle").x;
}

void ReachTheToss(Player& player) {
  PressPlay(player);
  Hear(player, "whoever weds next", 4.5f);
  Hear(player, "aim it at Maisie", 4.5f);
  Hear(player, "Toss it to Maisie", 5.5f);
  Hear(player, "let go to throw", 6);
}

/// A thumb on the stick, tilted toward `guest` until the reticle is under them, or `by` units past them, and held
/// still there. The hand is raised meanwhile; the thumb stays down.
Vec2 SteerUnder(Player& player, std::string_view guest, float by = 0) {
  const Vec2 centre = player.Aim("joystick");
  player.Press(centre);
  Expect(!player.Reads("let go to throw"), "the hint goes at the press");
  const float way = Off(player, guest) + by > 0 ? 1.f : -1.f;
  player.MoveTo(centre + Vec2(way * 90, 0), 0.1f);
  player.WaitUntil([&] { return (Off(player, guest) + by) * way < 12; }, "the reticle under the guest", 5);
  player.MoveTo(centre, 0.05f);
  player.Wait(0.3f);
  return centre;
}

void TossTo(Player& player, std::string_view guest) {
  SteerUnder(player, guest);
  player.Release();
  Expect(player.Feels(), "the throw in the hand");
}

/// The swing lets go at 0.12 s, the flight takes 1.1 s, the catcher speaks half a second after the catch, and the panel
/// comes three seconds after it.
void TossToMaisie(Player& player) {
  TossTo(player, "Maisie");
  Hear(player, "I'm next", 0.12f + 1.1f + 0.5f);
  Await(player, "win panel", 3 - 0.5f);
}

void TossToGranny(Player& player) {
  ReachTheToss(player);
  TossTo(player, "Granny Edna");
  Hear(player, "Fetch me a groom", 0.12f + 1.1f + 0.5f);
  Await(player, "fail panel", 3 - 0.5f);
}

/// Between two guests a release only lowers the hand, and the bouquet can still be thrown.
void MissThenToss(Player& player) {
  SteerUnder(player, "Maisie", -80);
  player.Release();
  player.Wait(2.5f);
  Expect(player.Sees("reticle") && !player.Reads("I'm next"), "no throw over nobody");
  TossToMaisie(player);
}

const Walkthrough walkthrough({
    {22, "toss it to Maisie", Outcome::Win,
     [](Player& player) {
       ReachTheToss(player);
       TossToMaisie(player);
     }},
    {22, "toss it to Granny", Outcome::Fail, TossToGranny},
    {22, "let go over nobody first", Outcome::Win,
     [](Player& player) {
       ReachTheToss(player);
       MissThenToss(player);
     }},
});

}  // namespace
}  // namespace vow
