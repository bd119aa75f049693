/*
 * Plays the arrival up to the boss's welcome, checking that the hall doors open for her and shut
 * again behind her.
 */
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

void ArriveAndSign(Player& player) {
  const Object& door = *FindAllNamed("left hall door").front();
  // Taken before any waiting, so both distances below are measured from the shut place.
  const Vec3 shut = door.Position();
  player.Wait(2.5f);
  Expect(glm::distance(door.Position(), shut) > 0.8f, "the doors to be open as she reaches them");
  // The 2.5 s already waited count toward the 10.
  ExpectSeconds(2.5f + player.WaitFor("name panel"), 10, "the name panel");
  Expect(glm::distance(door.Position(), shut) < 0.01f, "the doors to have shut behind her");

  player.Tap("name");
  Expect(!player.CanTap("That's me!"), "no way on without a name");
  player.Type("Wilhelmina-Rose");
  player.Tap("That's me!");
  ExpectSeconds(player.WaitToRead("Welcome, Wilhelmina!"), 3, "the boss's welcome", 0.3f);
}

const Walkthrough walkthrough({{1, "arrive and give a name", Outcome::Next, ArriveAndSign}});

}  // namespace
}  // namespace vow
