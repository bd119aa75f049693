/*
 * Measures finished meshes to check that the modelling tools make closed solids of the right size
 * and facing. The helpers walk the index list triangle by triangle, and a table of shapes with
 * known volumes goes through all three. A second test covers when a model's recipe runs and how
 * far its coarse level is thinned.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "content/kit/modelling/Modelling.h"

namespace vow {
namespace {

/// Negative when the shape is inside out.
float Volume(const MeshData& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
    // Signed volume of the tetrahedron from the origin to this triangle. On a closed surface the
    // parts outside the solid cancel, so the origin may lie anywhere.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

/// Edges that no other triangle runs back along.
int OpenEdges(const MeshData& mesh) {
  using Point = std::tuple<long, long, long>;
  const auto point = [&](size_t i) {
    // Corners are matched by place, to a thousandth of a unit, because vertices at one spot may
    // have separate indices.
    const Vec3 p = mesh.vertices[mesh.indices[i]].position * 1000.f;
    return Point{std::lround(p.x), std::lround(p.y), std::lround(p.z)};
  };
  std::map<std::pair<Point, Point>, int> balance;
  for (size_t i = 0; i < mesh.indices.size(); ++i) {
    const size_t next = i % 3 == 2 ? i - 2 : i + 1;
    // A neighbour runs along the shared edge the other way and brings both entries back to 0. A
    // lone edge leaves +1 and -1, and the count below takes the +1.
    ++balance[{point(i), point(next)}];
    --balance[{point(next), point(i)}];
  }
  return int(std::count_if(balance.begin(), balance.end(), [](const auto& edge) { return edge.second > 0; }));
}

/// Decimation may leave a sliver on edge, so this measures area and does not count triangles.
float AreaAgainstItsNormals(const MeshData& mesh) {
  float area = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    const Vec3 front = glm::cross(b.position - a.position, c.position - a.position);
    // Negated so that a NaN in the normals counts as a failure too. A triangle without area also
    // lands here but adds 0.
    if (!(glm::dot(front, a.normal + b.normal + c.normal) > 0)) area += glm::length(front) / 2;
  }
  return area;
}

TEST(Modelling, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
  constexpr float kBall = 4 * kPi / 3;
  const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  // The torus holds 2 * pi² * 2 * 0.5² = pi², the L covers 3 and is 2 deep, and the hollow ball
  // lacks 0.7³ = 0.343 of itself.
  const std::vector<std::tuple<const char*, Shape, float>> solids{
      {"box", Box({1, 2, 3}, {1, 2, 3}), 6},
      {"rounded box", RoundedBox({}, {1, 2, 3}, 0.1f), 6},
      {"ball", Ball({}, {1, 2, 1}, 32), 2 * kBall},
      {"reflected ball", Ball({}, 1, 32).Scale({-1, 1, 2}), 2 * kBall},
      {"cylinder pointing down", Cylinder({0, 2, 0}, {}, 1, 32), 2 * kPi},
      {"cone", Cone({}, {3, 0, 0}, 1, 0, 32), kPi},
      {"capsule", Capsule({}, {0, 0, 1}, 1, 1, 32), kBall + kPi},
      {"torus", Torus(2, 0.5f, 32, 24), kPi * kPi},
      {"rim", Rim(EllipseOutline({2, 2}, 32), 0.5f, 24), kPi * kPi},
      {"tube", TaperedTube({{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 2, 0, 0}}, 32, 32), 2.78f},
      {"concave extrusion", Extrude(ell, 2), 6},
      {"bevelled extrusion", Extrude(ell, 2, 0.05f), 6},
      {"clay in two pieces", Clay().Ball({2, 0, 0}, 1).Mirror().ToShape(0.1f), 2 * kBall},
      {"mirrored limb", Clay().Limb({2, 0, 0}, {3, 0, 0}, 1, 1).Mirror().ToShape(0.1f), 2 * (kBall + kPi)},
      {"hollow clay", Clay().Ball({}, 1).Ball({}, 0.7f).Carve().ToShape(0.05f), kBall * (1 - 0.343f)},
  };
  for (const auto& [name, shape, volume] : solids) {
    EXPECT_EQ(OpenEdges(shape), 0) << name;
    EXPECT_LT(AreaAgainstItsNormals(shape), 0.05f) << name;
    EXPECT_NEAR(Volume(shape), volume, 0.05f * volume) << name;
  }
}

TEST(Modelling, ARecipeRunsOnlyWhenAskedAndIsThinnedAtTheCoarseLevel) {
  const auto runs = std::make_shared<int>(0);
  const Mesh mesh = Model("snowman", [runs] {
    ++*runs;
    return Clay().Ball({}, 1).Ball(kUp, 0.6f, 0.1f).ToShape(0.1f).Add(Lathe({{0, 0}, {1, 1}, {0, 2}}));
  });
  EXPECT_EQ(*runs, 0);
  // Coarse must stay below two thirds of fine: under 400 indices for 600.
  EXPECT_LT(mesh.Data(Detail::Coarse).indices.size() * 3, mesh.Data(Detail::Fine).indices.size() * 2);
  EXPECT_FALSE(IsCoarse());
}

}  // namespace
}  // namespace vow
