/*
 * Compares the cone that sets off triggers with the fan drawn for it: bodies are placed at sample
 * points and count their trigger entries, and the same points are tested against the fan's
 * triangles from above. Both answers must agree with the table, which keeps what is shown and what
 * is caught in step. The second test sends rays at a cone and at a convex hull.
 */
#include "engine/physics/VisionCone.h"

#include "engine/physics/Raycast.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

struct Seen : Behaviour {
  int times = 0;
  void OnTriggerEnter(Collider& /*other*/) override { ++times; }
};

/// Whether the fan covers a point of the floor, as seen from above.
bool FanCovers(const MeshData& fan, Vec3 point) {
  // Positive when p lies on the +x side of a line running along +z, negative on the other side,
  // zero on the line.
  const auto side = [](Vec3 a, Vec3 b, Vec3 p) { return (b.z - a.z) * (p.x - a.x) - (b.x - a.x) * (p.z - a.z); };
  for (std::size_t index = 0; index < fan.indices.size(); index += 3) {
    const Vec3 a = fan.vertices[fan.indices[index]].position;
    const Vec3 b = fan.vertices[fan.indices[index + 1]].position;
    const Vec3 c = fan.vertices[fan.indices[index + 2]].position;
    const float ab = side(a, b, point), bc = side(b, c, point), ca = side(c, a, point);
    // Either winding counts, and so do points on an edge.
    if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
  }
  return false;
}

class VisionConeTest : public EngineTest {};

TEST_F(VisionConeTest, ItCatchesWhatItsFanShowsAndNothingElse) {
  const Wedge wedge{.range = 6, .angle = 60, .height = 2, .segments = 8};
  Object& guard = Add("guard", {1, 0, 2});
  guard.SetLocalEuler({0, 90, 0});  // Looking along +x.
  AddVisionCone(guard, wedge);
  const MeshData& fan = guard.FindChild("sight")->Get<MeshRenderer>().mesh.Data();

  // In the guard's own space: x to its side, z ahead.
  const struct {
    const char* name;
    Vec3 at;
    bool seen;
  } cases[] = {
      {"close ahead", {0, 1, 0.3f}, true},
      {"near the far edge", {0, 1, 5.8f}, true},
      {"past the range", {0, 1, 6.2f}, false},
      {"inside the side edge", {1.55f, 0.5f, 3}, true},  // The edge is at 3 tan 30° = 1.73.
      {"past the side edge", {1.95f, 0.5f, 3}, false},
      {"behind", {0, 1, -0.5f}, false},
      {"over its head", {0, 2.3f, 3}, false},
  };
  std::vector<Seen*> seers;
  for (const auto& sample : cases) {
    // The table is in the guard's space: (0, 1, 0.3), ahead of a guard turned to +x, becomes (1.3,
    // 1, 2).
    Object& walker = Add(sample.name, guard.ToWorld(sample.at));
    AddSphereCollider(walker, 0.05f);
    AddKinematicBody(walker);
    seers.push_back(&walker.Add<Seen>());
  }
  Frames(2);
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    const auto& sample = cases[index];
    EXPECT_EQ(seers[index]->times, sample.seen ? 1 : 0) << sample.name;
    // Height is lost from above, so the fan covers the point over the guard's head too; points
    // higher than the cone are left out.
    if (sample.at.y < wedge.height) EXPECT_EQ(FanCovers(fan, sample.at), sample.seen) << sample.name;
  }
}

TEST_F(VisionConeTest, TouchesPassThroughItButAHullIsHitWhereItsFacesAre) {
  AddVisionCone(Add("guard"), {});
  Frames(1);
  EXPECT_FALSE(Raycast({{0, 5, 3}, -kUp}));

  const std::vector<Vec3> pyramid{{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {0, 2, 0}};
  AddHullCollider(Add("pyramid", {10, 0, 0}), pyramid);
  Frames(1);
  const std::optional<RayHit> side = Raycast({{10, 1, -5}, kForward});
  ASSERT_TRUE(side);
  // At half the pyramid's height its half-width has shrunk from 1 to 0.5, hence z = -0.5.
  EXPECT_THAT(side->point, IsNear(Vec3(10, 1, -0.5f), 0.01f));
  EXPECT_THAT(side->normal, IsNear(glm::normalize(Vec3(0, 1, -2)), 0.01f));
  EXPECT_FALSE(Raycast({{11.2f, 1, -5}, kForward}));
  EXPECT_FALSE(Raycast({{10, 0.5f, 0}, kForward}));  // From inside.
}

}  // namespace
}  // namespace vow
