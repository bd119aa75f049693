/*
 * Steers the runaway past two garden guards with timed pushes on the stick, once out of the gate
 * and once into a guard's sight. Both ways begin in ReachTheGarden, which ends when the steering
 * hint can be read. Her position is not checked between pushes, so each one relies on where the
 * last left her, and a change to one length shifts the rest.
 */
#include "content/kit/sound/Sfx.h"
#include "walkthroughs/Stealth.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr const char* kSteerHint = "Drag to lead her";

// Up on the stick is away from the camera; right is to the screen's right, toward the hedge she keeps to.
constexpr Vec2 kToTheHedge{1, 0.3f}, kAlongTheHedge{0.2f, 1}, kToTheGate{-0.9f, 0.45f};

void ReachTheGarden(Player& player) {
  PressPlay(player);
  ExpectSeconds(player.WaitToRead(kSteerHint), 22, "her plea, the fade and Leo's wave", 0.3f);
}

void LeadHerOut(Player& player) {
  ReachTheGarden(player);
  player.Steer(kToTheHedge, 1.2f);
  player.Steer(kAlongTheHedge, 1.3f);
  WaitForHisBack(player, "near guard", "near guard's end");
  player.Steer(kAlongTheHedge, 2);
  WaitForHisBack(player, "far guard", "far guard's start");
  player.Steer(kAlongTheHedge, 2.05f);
  player.Steer(kToTheGate, 1.2f);
  ExpectSeconds(player.WaitFor("win panel"), 2.3f, "their joy before the win panel", 0.5f);
}

void WalkIntoTheLight(Player& player) {
  ReachTheGarden(player);
  player.Steer({0.1f, 1}, 1.3f);
  WaitForHisBack(player, "near guard", "near guard's start");
  player.Steer({0.1f, 1}, 1.2f);
  player.WaitToHear(sfx::Shot());
  // Counted from the shot, not the catch: 1.5 s here and 2.5 s after the catch put the shot about
  // a second in.
  ExpectSeconds(player.WaitFor("fail panel"), 1.5f, "the fail panel 2.5 s after the catch", 0.35f);
}

const Walkthrough walkthrough({
    {48, "lead her out", Outcome::Win, LeadHerOut},
    {48, "caught", Outcome::Fail, WalkIntoTheLight},
});

}  // namespace
}  // namespace vow
