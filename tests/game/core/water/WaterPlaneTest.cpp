/*
 * Disturbs a small sheet of water and follows the heights and normals that come out of it.
 */
#include "engine/render/MeshRenderer.h"
#include "game/core/water/WaterPlane.h"
#include "support/UiTest.h"

namespace vow {
namespace {

using WaterPlaneTest = UiTest;

TEST_F(WaterPlaneTest, APushOnTheWaterSpreadsAndDiesAway) {
  auto& water = Add("lake", {10, 0, 0}).Add<WaterPlane>();
  water.meshFilter = water.GetObject().Add<MeshRenderer>();
  water.dimension = 8;
  Frames(1);
  // Relative to the lake at x 10 the point is at -15 and 100, which is held to the grid's 0 and 8.
  EXPECT_EQ(water.GetPoint({-5, 3, 100}), Vec3(0, 0, 8));
  // A push on the rim moves nothing.
  water.AddDeformingForce({10, 0, 4}, 1);
  EXPECT_THAT(water.velocities, testing::Each(0));

  water.AddDeformingForce({14.5f, 0, 4.5f}, 0.1f);
  Frames(1);
  EXPECT_NEAR(water.GetHeight({14.5f, 0, 4.5f}), 0.1f, 1e-5f);
  EXPECT_NEAR(water.GetHeight({14, 0, 4}), 0.1f, 1e-5f);
  RunFor(0.5f);
  EXPECT_GT(water.GetHeight({12, 0, 4}), 0.01f);
  RunFor(60);
  EXPECT_NEAR(water.GetHeight({12, 0, 4}), 0, 1e-3f);

  water.octaves = {{.speed = {4, 4}, .scale = {3, 3}, .height = 1}};
  RunFor(2);
  MeshData drawn = water.mesh.Data();
  // The waves tilt the normals here, in the copy handed to the renderer.
  water.meshFilter->deform(drawn);
  EXPECT_NE(drawn.vertices[10].normal.x, 0);
  EXPECT_EQ(drawn.vertices[10].position, water.verts[10]);
}

}  // namespace
}  // namespace vow
