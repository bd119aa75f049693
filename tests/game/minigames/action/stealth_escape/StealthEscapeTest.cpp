/*
 * Walks a heroine past patrolling guards in a small physics scene and checks patrol timing,
 * steering, the steps after she is seen, and the life of a shot. AddWalker comes first, because a
 * guard's vision cone is tied to the walker it watches for. When the cone catches her, the guard
 * and the walker each change state, and the rest follows on a clock: cone off, shots, fail panel.
 * Tests that want no catch keep the two 20 m apart, well beyond the cone's 3 m.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VisionCone.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "game/core/flow/GameManager.h"
#include "game/minigames/action/stealth_escape/EscapeCharacterController.h"
#include "game/minigames/action/stealth_escape/EscapeSecurity.h"
#include "game/minigames/action/stealth_escape/EscapeShipCharacter.h"
#include "game/minigames/action/stealth_escape/Projectile.h"
#include "game/minigames/action/stealth_escape/RadarEscape.h"
#include "support/GameTest.h"

namespace vow {
namespace {

constexpr Vec2 kThumb{540, 900};

class StealthEscapeTest : public GameTest {
 protected:
  StealthEscapeTest() {
    OpenDay(38);
    // One metre thick and centred at -0.5, so its top is at y = 0, where feet are placed.
    AddBoxCollider(Root().AddChild("floor", {0, -0.5f, 0}), {40, 1, 40});
  }

  EscapeShipCharacter& AddWalker(Vec3 at) {
    Object& body = Root().AddChild("walker", at);
    body.tag = "Player";
    auto& walker = body.Add<EscapeShipCharacter>();
    walker.rb = AddCharacterController(body, 0.3f, 1.6f);
    walker.charMesh = body;
    walker.anim = AddBlankAnimator(body, {"Walk", "Happy", "Die"});
    walker.anim->Declare("Walk");
    walker.joystick = AddElement(AddScreenCanvas(Root(), "screen"), "stick").Add<Joystick>();
    // A thumb moved 100 from where it pressed is therefore a full push.
    walker.joystick->radius = 100;
    for (Ref<Object>* part : {&walker.tutorial, &walker.cam2, &walker.spaceCam}) *part = AddHidden(Root());
    walker.finishPose = walker.spaceShip = walker.spaceShipPos = Root().AddChild("ship");
    return walker;
  }

  /// Standing at `at`, facing +x, on a beat from x = -4 to 4 at his own depth.
  EscapeSecurity& AddGuard(EscapeWalker& walker, Vec3 at, int posNum = 0) {
    Object& body = Root().AddChild("guard", at, {0, 90, 0});
    auto& guard = body.Add<EscapeSecurity>();
    guard.pos1 = Root().AddChild("from", {-4, 0, at.z}, {0, -90, 0});
    guard.pos2 = Root().AddChild("to", {4, 0, at.z}, {0, 90, 0});
    guard.posNum = posNum;
    // Seconds for a leg, not metres a second: the patrol test finds 4 m and 8 m legs both taking 2
    // s.
    guard.speed = 2;
    guard.anim = AddBlankAnimator(body, {"Walk", "Shoot"});
    guard.anim->Declare("Walk");
    guard.projectilePose = body.AddChild("muzzle", {0, 1, 0.4f});
    // Builds a shot under the given parent on demand. It is a kinematic trigger, so gravity does
    // not pull it down and it reports contacts without pushing.
    guard.projectile = [](Object& parent) -> Object& {
      Object& shot = parent.AddChild("shot");
      AddSphereCollider(shot, 0.1f).AsTrigger();
      AddKinematicBody(shot);
      shot.Add<Projectile>().speed = 2;
      return shot;
    };
    Collider& sight = AddVisionCone(body, {.range = 3, .angle = 60});
    guard.radar = sight.GetObject();
    auto& radar = sight.GetObject().Add<RadarEscape>();
    radar.security = guard;
    radar.walker = walker;
    return guard;
  }

  // Counts the shots that still exist, so a drop to 0 means they were destroyed.
  int Shots() const { return int(Root().FindAllInChildren<Projectile>().size()); }
};

TEST_F(StealthEscapeTest, ALegTakesItsSecondsWhateverTheDistanceAndPosNumPicksTheFirst) {
  EscapeShipCharacter& walker = AddWalker({0, 0, 10});
  const struct {
    int posNum;
    float afterOne, afterTwo, afterThree;  // Seconds of the patrol.
  } cases[] = {{0, 2, 4, 0}, {1, -2, -4, 0}};
  // From the middle, posNum 0 heads for x = 4: at 2 after one second and at 4 after two. The way
  // back to -4 is 8 m, so it passes 0 at three seconds. With posNum 1 the signs are reversed.
  for (const auto& [posNum, afterOne, afterTwo, afterThree] : cases) {
    EscapeSecurity& guard = AddGuard(walker, {0, 0, -10}, posNum);
    RunFor(1);
    EXPECT_NEAR(guard.GetObject().Position().x, afterOne, 0.05f);
    RunFor(1);
    EXPECT_NEAR(guard.GetObject().Position().x, afterTwo, 0.05f);
    RunFor(1);  // Back, with no rest at the end, over twice the distance in the same time.
    EXPECT_NEAR(guard.GetObject().Position().x, afterThree, 0.05f);
    EXPECT_TRUE(guard.anim->GetBool("Walk"));
    // Cleared away so that the next case has the beat to itself.
    guard.GetObject().Destroy();
  }
}

TEST_F(StealthEscapeTest, APushAlongOneAxisMovesWithoutTurningAndADiagonalTurnsAndWalks) {
  EscapeShipCharacter& walker = AddWalker({0, 0, 0});
  Object& body = walker.GetObject();
  Frames(2);
  TheInput().FeedPress(kThumb);
  Frames(1);
  TheInput().FeedMove(kThumb + Vec2(100, 0));  // Full right: world -x, the camera looking along -z.
  RunFor(0.5f);
  EXPECT_LT(body.Position().x, -0.5f);
  EXPECT_FALSE(walker.anim->GetBool("Walk"));
  // The identity rotation, w first: she has slid sideways without turning.
  EXPECT_EQ(body.Rotation(), Quat(1, 0, 0, 0));

  // The offset has length 100, a full push in the direction (0.6, 0.8). Screen right is world -x
  // and screen up is world -z, which gives the facing checked below.
  TheInput().FeedMove(kThumb + Vec2(60, 80));  // Up and right: away and to the right.
  RunFor(1);
  EXPECT_TRUE(walker.anim->GetBool("Walk"));
  EXPECT_THAT(body.Forward(), IsNear(glm::normalize(Vec3(-0.6f, 0, -0.8f)), 0.01f));

  TheInput().FeedRelease(kThumb + Vec2(60, 80));
  Frames(1);
  EXPECT_EQ(walker.rb->Velocity(), Vec3(0));
  EXPECT_FALSE(walker.anim->GetBool("Walk"));
}

TEST_F(StealthEscapeTest, SeenByTwoSheStopsTheyTurnAtHalfASecondShootAtOneAndTheLevelFailsOnce) {
  EscapeShipCharacter& walker = AddWalker({0, 0, 0});
  // Neither of the two patrol ends, so the guard stays where he is put.
  constexpr int kStanding = 2;
  EscapeSecurity& left = AddGuard(walker, {-1.5f, 0, 0}, kStanding);
  EscapeSecurity& right = AddGuard(walker, {1.5f, 0, 0}, kStanding);
  // AddGuard faces everyone along +x, which suits the left one; the right one has to be turned
  // round to see her.
  right.GetObject().SetEuler({0, -90, 0});
  Frames(1);
  const double caught = Time().now;
  // Waits up to a time counted from the catch rather than from the last wait, so frame rounding
  // does not add up over the sequence.
  const auto until = [&](float seconds) { RunFor(float(caught + seconds - Time().now)); };
  Frames(1);
  EXPECT_TRUE(left.isCaught && right.isCaught);
  EXPECT_TRUE(walker.Finish);
  EXPECT_FALSE(walker.joystick->GetObject().IsShown());
  EXPECT_TRUE(walker.cam2->IsShown());

  until(0.45f);
  EXPECT_TRUE(left.radar->IsShown() && right.radar->IsShown());
  until(0.55f);
  EXPECT_FALSE(left.radar->IsShown() || right.radar->IsShown());
  EXPECT_EQ(Shots(), 0);
  until(1.05f);
  EXPECT_EQ(Shots(), 2);
  float felt = 0;  // The shots' own objects are gone as they hit.
  // Goes frame by frame to keep the strongest buzz, since a single look at the end could come
  // after it has faded.
  while (Time().now < caught + 1.8) {
    Frames(1);
    felt = std::max(felt, TheHaptics().Strength());
  }
  EXPECT_EQ(Shots(), 0);  // Both met her.
  EXPECT_GT(felt, 0.9f);

  // The fail panel is due 3.5 s after the catch, and these two waits stand on either side of it.
  until(3.45f);
  EXPECT_FALSE(GameManager::instance->FailUI->IsShown());
  until(3.55f);
  EXPECT_TRUE(GameManager::instance->FailUI->IsShown());
}

TEST_F(StealthEscapeTest, AShotThatMeetsNobodyIsGoneInAFewSeconds) {
  EscapeShipCharacter& walker = AddWalker({0, 0, 10});
  EscapeSecurity& guard = AddGuard(walker, {0, 0, -10});
  guard.haveProjectile = true;
  Frames(1);
  // Fired by a direct call, without anyone being caught. The guard faces +x and she is far off to
  // the side, so only the shot's own lifetime can end it.
  guard.Projectile();
  Frames(1);
  EXPECT_EQ(Shots(), 1);
  RunFor(Projectile::kLifetime);
  EXPECT_EQ(Shots(), 0);
}

TEST_F(StealthEscapeTest, ATrailingFollowerLagsAndWithNoDelayFollowsRigidlyEvenWithTimeStopped) {
  Object& leader = Root().AddChild("leader");
  Object& trailing = Root().AddChild("trailing");
  trailing.Add<EscapeFollowBride>().target = leader;
  Object& rigid = Root().AddChild("rigid");
  auto& atOnce = rigid.Add<EscapeFollowBride>();
  atOnce.target = leader;
  atOnce.delay = 0;
  Frames(1);
  leader.SetPosition({3, 0, 0});
  RunFor(0.5f);
  // Under way but not there: the leader jumped 3 m and the follower has covered part of it.
  EXPECT_GT(trailing.Position().x, 0.5f);
  EXPECT_LT(trailing.Position().x, 2.5f);
  // With no time passing and a delay of 0, a blend of time over delay would be 0 / 0. The follower
  // has to land exactly on the leader all the same.
  Time().scale = 0;
  leader.SetPosition({4, 0, 0});
  Frames(2);
  EXPECT_EQ(rigid.Position(), Vec3(4, 0, 0));
  // Put back so that the stopped clock is not left behind.
  Time().scale = 1;
}

}  // namespace
}  // namespace vow
