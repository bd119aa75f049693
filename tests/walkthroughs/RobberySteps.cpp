#include "walkthroughs/RobberySteps.h"

#include "content/kit/sound/Sfx.h"
#include "walkthroughs/Steps.h"

namespace vow {

void ReachTheRobberyGate(Player& player, std::string_view plea) {
  const VoiceCheck ear(player);
  PressPlay(player);
  Hear(player, plea, 1);
  Await(player, "Play now", 4 + 0.5f);
}

namespace {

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

}  // namespace

void XRayTheFlat(Player& player, float afterStart, const std::array<std::string_view, 2>& loot) {
  ExpectSeconds(player.WaitFor("scanner"), afterStart + 2.5f, "the scanner");
  const Vec2 rest = player.Aim("scanner");
  player.Press(rest);
  player.MoveTo(rest + Vec2(0, 300), 0.5f);
  player.Wait(1);
  const float moved = glm::distance(player.PlaceOf("scanner"), rest);
  Expect(moved < 2, "the scanner still, at first, not " + std::to_string(moved));
  player.Release();
  player.Wait(0.6f);
  for (const std::string_view thing : loot) ScanFor(player, thing);
}

void CoverWithTheGlass(Player& player, std::string_view thing) {
  const Vec2 target = player.PlaceOf(thing);
  player.MoveTo(target, 0.3f);
  player.MoveTo(target + (target - player.PlaceOf("magnifying glass")), 0.1f);
}

}  // namespace vow
