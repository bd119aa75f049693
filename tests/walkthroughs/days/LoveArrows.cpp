#include <algorithm>

#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

/// Screen units from the crosshair to where the person shows, and how close counts as on them.
Vec2 Off(const Player& player, std::string_view person) {
  return player.PlaceOf(person) - player.PlaceOf("bow screen/crosshair");
}
constexpr float kOnTarget = 14;

void ReachTheBow(Player& player) {
  PressPlay(player);
  Hear(player, "on strike", 4);
  Hear(player, "Any two you hit", 5 + 2 + 3);
  Hear(player, "hold to draw", 5 + 0.5f + 2);
}

/// A thumb on the stick draws the bow and steers the aim onto the person; held still a moment, it lets go.
void Shoot(Player& player, std::string_view person) {
  const Vec2 thumb = player.Aim("joystick");
  player.Press(thumb);
  Expect(!player.Reads("hold to draw"), "the hint goes at the first press");
  player.WaitUntil(
      [&] {
        const Vec2 off = Off(player, person);
        if (std::abs(off.x) < kOnTarget && std::abs(off.y) < kOnTarget) return true;
        const Vec2 tilt = glm::clamp(off / 120.f, Vec2(-1), Vec2(1));
        player.MoveTo(thumb + 150.f * tilt, 0);
        return false;
      },
      "the aim on them", 10);
  player.MoveTo(thumb, 0.05f);
  player.Wait(0.4f);
  player.Release();
  player.Wait(0.08f);  // The string goes a twentieth of a second after the thumb.
  Expect(player.Feels(), "the string in the thumb");
}

void MakeAMatch(Player& player) {
  ReachTheBow(player);
  Shoot(player, "Bruno");
  player.Wait(1.1f);  // The bow takes a second between arrows.
  Shoot(player, "Clara");
  Await(player, "win panel", 0.1f + 1.5f + 2);
}

const Walkthrough walkthrough({
    {46, "a match made by two arrows", Outcome::Win, MakeAMatch},
});

}  // namespace
}  // namespace vow
