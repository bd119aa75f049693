/*
 * Simulates a water surface as a square grid of heights and upward speeds. `UpdateWater` sizes
 * both arrays and hands the renderer a flat mesh with a callback that bends it to the current
 * heights. Each fixed step first lets neighbours exchange speed, then moves every vertex and pulls
 * it towards the noise. Pushes from outside change speeds only, so they show from the next fixed
 * step on. World points are turned into grid places before they are used.
 */
#include "game/core/water/WaterPlane.h"

#include <glm/gtc/noise.hpp>

#include "engine/render/MeshRenderer.h"

namespace vow {

namespace {

/// About 0 to 1.
float PerlinNoise(Vec2 point) { return 0.5f + 0.5f * glm::perlin(point); }

}  // namespace

void WaterPlane::UpdateWater() {
  // Comes first because `Index` and `FlatGrid` depend on it. At least 1, so there is always a cell
  // and the noise never divides by zero.
  cells_ = std::max(1, dimension);
  MeshData grid = FlatGrid();
  verts.clear();
  for (const Vertex& vertex : grid.vertices) verts.push_back(vertex.position);
  velocities.assign(verts.size(), 0);

  mesh = Mesh(std::move(grid));
  meshFilter->mesh = mesh;
  meshFilter->deform = [self = Ref(this)](MeshData& drawn) {
    if (self) self->Shape(drawn);
  };
}

MeshData WaterPlane::FlatGrid() const {
  MeshData grid;
  for (int x = 0; x <= cells_; ++x) {
    for (int z = 0; z <= cells_; ++z) {
      grid.vertices.push_back({.position = Vec3(x, 0, z), .uv = Vec2(x, z) / UVScale});
      // Each vertex with x above 0 and z below the far edge closes one cell with two triangles,
      // wound to face up. With one cell, vertex (1, 0) adds the indices 0, 3, 2 and 0, 1, 3.
      if (x == 0 || z == cells_) continue;
      for (const int corner :
           {Index(x - 1, z), Index(x, z + 1), Index(x, z), Index(x - 1, z), Index(x - 1, z + 1), Index(x, z + 1)}) {
        grid.indices.push_back(std::uint32_t(corner));
      }
    }
  }
  return grid;
}

void WaterPlane::Shape(MeshData& grid) const {
  // A mesh of another size than the current grid is left as it is, since `Index` would not fit it.
  if (grid.vertices.size() != verts.size()) return;
  for (int x = 0; x <= cells_; ++x) {
    for (int z = 0; z <= cells_; ++z) {
      Vertex& vertex = grid.vertices[std::size_t(Index(x, z))];
      vertex.position.y = HeightAt(x, z);
      // The slope is taken between the neighbours on both sides, two cells apart, hence the 2. A
      // rise of 1 per cell along x gives (-2, 2, 0), a tilt of 45 degrees.
      vertex.normal = glm::normalize(Vec3(HeightAt(std::max(x - 1, 0), z) - HeightAt(std::min(x + 1, cells_), z), 2,
                                          HeightAt(x, std::max(z - 1, 0)) - HeightAt(x, std::min(z + 1, cells_))));
    }
  }
}

void WaterPlane::OnFixedUpdate() {
  SpreadRipples();
  PullSprings();
}

// Only speeds change here, so the order of the visits does not matter. Each pair meets from both
// sides: with a difference of 2 and a spread of 0.005, the lower vertex gains 0.01 and the higher
// loses 0.01.
void WaterPlane::SpreadRipples() {
  for (int x = 0; x <= cells_; ++x) {
    for (int z = 0; z <= cells_; ++z) {
      const auto passTo = [&](int toX, int toZ) {
        VelocityAt(toX, toZ) += spread * (HeightAt(x, z) - HeightAt(toX, toZ));
      };
      if (x > 0) passTo(x - 1, z);
      if (x < cells_) passTo(x + 1, z);
      if (z > 0) passTo(x, z - 1);
      if (z < cells_) passTo(x, z + 1);
    }
  }
}

void WaterPlane::PullSprings() {
  for (int x = 0; x <= cells_; ++x) {
    for (int z = 0; z <= cells_; ++z) {
      float& height = verts[std::size_t(Index(x, z))].y;
      float& velocity = VelocityAt(x, z);
      height += velocity;
      // At a damping of 1 and a spring constant of 5, the speed keeps about 0.995 of itself and
      // gains 0.001 of the distance to the target. The height has already moved by then.
      velocity = 2 * (velocity / (2 + 0.01f * damping) - springConstant * 0.0001f * (height - TargetHeight(x, z)));
    }
  }
}

float WaterPlane::TargetHeight(int x, int z) const {
  const auto time = float(Time().now);
  float height = 0;
  for (const Octave& octave : octaves) {
    const Vec2 place = octave.scale * Vec2(x, z);
    // An alternating octave takes a fixed phase from the noise and swings by its full height
    // either way. The others slide the noise itself and stay within about half their height.
    const float wave = octave.alternate
                           ? std::cos(kTau * PerlinNoise(place / float(cells_)) + glm::length(octave.speed) * time)
                           : PerlinNoise((place + time * octave.speed) / float(cells_)) - 0.5f;
    height += wave * octave.height;
  }
  return height;
}

Vec2 WaterPlane::ToGrid(Vec3 point) const {
  const Vec3 place = (point - GetObject().Position()) / GetObject().Scale();
  return {place.x, place.z};
}

// For (2.3, 4.7) these are (2, 4), (2, 5), (3, 4) and (3, 5). Places outside are clamped to the
// rim. The low corner must stay first, as `GetPoint` takes it for the cell.
std::array<glm::ivec2, 4> WaterPlane::CornersAround(Vec2 place) const {
  const glm::ivec2 low(glm::clamp(glm::floor(place), 0.f, float(cells_)));
  const glm::ivec2 high(glm::clamp(glm::ceil(place), 0.f, float(cells_)));
  return {low, {low.x, high.y}, {high.x, low.y}, high};
}

Vec3 WaterPlane::GetPoint(Vec3 point) const {
  const glm::ivec2 cell = CornersAround(ToGrid(point)).front();
  return {cell.x, 0, cell.y};
}

void WaterPlane::AddDeformingForce(Vec3 point, float force) {
  for (const glm::ivec2& corner : CornersAround(ToGrid(point))) {
    // On an inner vertex all four corners are the same one, which then takes the force four times,
    // as much as four separate corners get in total.
    if (corner.x > 0 && corner.x < cells_ && corner.y > 0 && corner.y < cells_) VelocityAt(corner.x, corner.y) += force;
  }
}

float WaterPlane::GetHeight(Vec3 position) const {
  // Where all four corners are equally far, as on a vertex or in the middle of a cell, this makes them count alike.
  constexpr float kLeastWeight = 1e-6f;

  const Vec2 place = ToGrid(position);
  const auto corners = CornersAround(place);
  float farthest = 0;
  for (const glm::ivec2& corner : corners) farthest = std::max(farthest, glm::distance(Vec2(corner), place));

  float sum = 0;
  float weights = 0;
  for (const glm::ivec2& corner : corners) {
    // Nearer corners count more, and the farthest almost nothing. At (0.25, 0) the distances are
    // 0.25 and 0.75, so the weights are about 0.5 and 0, and the result is practically the height
    // at (0, 0).
    const float weight = farthest - glm::distance(Vec2(corner), place) + kLeastWeight;
    sum += weight * HeightAt(corner.x, corner.y);
    weights += weight;
  }
  return sum / weights * GetObject().Scale().y;
}

}  // namespace vow
