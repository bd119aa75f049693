/*
 * Walks by holding or tapping one fixed spot, and takes the pace gauge's disappearance as the sign
 * of a stop.
 */
#include "walkthroughs/WalkSteps.h"

#include "content/kit/sound/Music.h"
#include "walkthroughs/Steps.h"

namespace vow::walk_steps {
namespace {

constexpr Vec2 kThumb{820, 1200};

}  // namespace

float GoOn(Player& player, Pace pace) {
  player.WaitFor("pace gauge/speed");
  player.Press(kThumb);
  // A stroll needs just a touch, while a jog keeps the thumb down until the gauge has gone.
  if (pace == Pace::Stroll) player.Release();
  const float took = player.WaitUntil([&] { return !player.Sees("pace gauge/speed"); }, "the next stop");
  if (pace == Pace::Jog) player.Release();
  return took;
}

void ReachHall(Player& player, Pace pace) {
  GoOn(player, pace);
  // GoOn returns once the gauge has shrunk away, so 3.65 s of the 3.9 remain.
  ExpectSeconds(player.WaitUntil([&] { return !player.Hears(music::Outdoors()); }, "the hall"), 3.9f - kGaugeLeaves,
                "the walk ends");
}

}  // namespace vow::walk_steps
