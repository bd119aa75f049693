#include "engine/navigation/NavAgent.h"

#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

/// A room of 12 by 12 metres with a long table across the middle and a chair by the wall.
void BuildRoom(Scene& scene) {
  Object& room = scene.Add("room");
  AddBoxCollider(room.AddChild("floor", {0, -0.5f, 0}), {12, 1, 12});
  AddBoxCollider(room.AddChild("table", {-1.5f, 0.375f, 0}), {9, 0.75f, 1.2f});  // From the wall to x = 3.
  AddBoxCollider(room.AddChild("chair", {-4, 0.225f, 4}), {0.5f, 0.45f, 0.5f});
  room.Add<NavSurface>();
  Object& guest = scene.Add("guest", {-4, 0, -3});
  guest.Add<NavAgent>().surface = room.Get<NavSurface>();
  Object& sitter = scene.Add("sitter", {-4, 0.45f, 4});
  sitter.Hide();
  sitter.Add<NavAgent>().surface = room.Get<NavSurface>();
}

class NavAgentTest : public EngineTest {
 protected:
  NavAgentTest() : EngineTest({.scenes = {{"room", BuildRoom}}}) {}
  Object& Named(std::string_view name) { return *engine.ActiveScene().Root().FindChild(name); }
  Object& Loaded() {
    engine.LoadScene(0);
    Frames(1);
    return Named("guest");
  }

  Object& guest = Loaded();
  NavAgent& agent = guest.Get<NavAgent>();
};

TEST_F(NavAgentTest, ItWalksRoundTheTableAndStopsExactlyOnItsDestinationPlanningOnlyForNewOnes) {
  const Vec3 seat{-4, 0, 3};  // Across the table, which leaves a way round its right end only.
  float closestToTable = INFINITY;
  agent.SetDestination(seat);
  for (int frame = 0; frame < 60 * 20 && !agent.HasArrived(); ++frame) {
    agent.SetDestination(seat);  // Every frame, as a day's code may.
    Frames(1);
    const Vec3 at = guest.Position();
    if (at.x < 3) closestToTable = std::min(closestToTable, std::abs(at.z) - 0.6f);
    EXPECT_LE(glm::length(agent.Velocity()), agent.speed + 1e-3f);
  }
  EXPECT_EQ(guest.Position(), seat);
  EXPECT_EQ(agent.Velocity(), Vec3(0));
  EXPECT_EQ(agent.Plans(), 1);
  EXPECT_GE(closestToTable, 0.29f);     // Never nearer than its radius.
  EXPECT_LT(guest.Forward().x, -0.9f);  // Facing the way it went, from the table's end.

  agent.SetDestination({4, 0, -4});
  agent.SetDestination({4, 0, -4});
  EXPECT_EQ(agent.Plans(), 2);
  Time().scale = 0;
  Frames(5);
  EXPECT_EQ(guest.Position(), seat);
  EXPECT_EQ(agent.Velocity(), Vec3(0));
}

TEST_F(NavAgentTest, SwitchedOnFromASeatItStepsOntoTheNearestWalkablePoint) {
  Object& sitter = Named("sitter");
  sitter.Show();
  Frames(1);
  const Vec3 foot = sitter.Position();
  EXPECT_NEAR(foot.y, 0, 0.02f);
  EXPECT_LT(glm::distance(Vec2(foot.x, foot.z), Vec2(-4, 4)), 0.75f);
  EXPECT_GT(glm::distance(Vec2(foot.x, foot.z), Vec2(-4, 4)), 0.5f);  // Off the chair, and its radius clear.
  EXPECT_EQ(sitter.Get<NavAgent>().surface->NearestWalkable(foot), foot);
}

TEST_F(NavAgentTest, AnUnreachableDestinationLeavesItStandingLost) {
  agent.SetDestination({-1.5f, 0.75f, 0});  // On the table's top.
  Frames(30);
  EXPECT_TRUE(agent.IsLost());
  EXPECT_FALSE(agent.HasArrived());
  EXPECT_EQ(guest.Position(), Vec3(-4, 0, -3));
  EXPECT_EQ(agent.Velocity(), Vec3(0));
}

}  // namespace
}  // namespace vow
