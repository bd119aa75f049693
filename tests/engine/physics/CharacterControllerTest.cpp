#include "engine/physics/CharacterController.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

struct Counter : Behaviour {
  int entries = 0;
  void OnTriggerEnter(Collider& /*other*/) override { ++entries; }
};

class CharacterControllerTest : public EngineTest {
 protected:
  CharacterControllerTest() {
    AddBoxCollider(Add("floor", {0, -0.5f, 0}), {40, 1, 40});
    AddBoxCollider(Add("wall", {2, 1, 0}), {1, 2, 40});  // Its face is at x = 1.5.
  }

  /// Moves at `velocity` for `seconds`, a move a frame.
  void Walk(Vec3 velocity, float seconds) {
    Frames(1);  // So that game time passes in the frame of the first move.
    for (int frame = 0; frame < int(std::lround(seconds / kFrameSeconds)); ++frame) {
      walker.Move(velocity);
      Frames(1);
    }
  }

  Object& person = Add("walker");
  CharacterController& walker = AddCharacterController(person, 0.3f, 1.7f);
};

TEST_F(CharacterControllerTest, ItSlidesAlongAWallOnAFloorAndSetsOffTriggersOnTheWay) {
  auto& counter = Add("gate", {0.5f, 1, 1}).Add<Counter>();
  AddBoxCollider(counter.GetObject(), Vec3(0.4f)).AsTrigger();
  Walk({3, 0, 3}, 1);
  EXPECT_NEAR(person.Position().x, 1.2f, 0.012f);  // Against the wall, the skin away.
  EXPECT_NEAR(person.Position().z, 3, 0.02f);      // Slid on along it, the floor underfoot no hindrance.
  EXPECT_NEAR(person.Position().y, 0, 1e-4f);
  EXPECT_EQ(counter.entries, 1);
  EXPECT_THAT(walker.Velocity(), IsNear(Vec3(0, 0, 3), 0.01f));
}

TEST_F(CharacterControllerTest, ItsVelocityIsExactlyZeroWhenNothingMoved) {
  Walk({3, 0, 0}, 1);
  const Vec3 atWall = person.Position();
  const std::pair<const char*, std::function<void()>> stills[] = {
      {"pushing into the wall",
       [&] {
         walker.Move({5, 0, 0});
       }},
      {"asked for no move", [&] { walker.Move(Vec3(0)); }},
      {"left alone", [] {}},
      {"at time scale 0",
       [&] {
         Time().scale = 0;
         Frames(1);
         walker.Move({-3, 0, 2});
       }},
  };
  for (const auto& [name, still] : stills) {
    walker.Move({-1, 0, 0});
    Frames(1);
    walker.Move({1, 0, 0});  // Back to the wall, with a velocity to lose.
    Frames(1);
    still();
    Frames(1);
    still();
    EXPECT_EQ(walker.Velocity(), Vec3(0)) << name;
    EXPECT_THAT(person.Position(), IsNear(atWall, 0.012f)) << name;
    Time().scale = 1;
  }
}

}  // namespace
}  // namespace vow
