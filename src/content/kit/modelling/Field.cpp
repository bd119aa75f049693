/*
 * Turns a signed distance field into a decimated triangle mesh with normals, and bakes occlusion
 * from such a field. A coarse search finds a piece of surface, a flood fill follows it from cell
 * to cell and places one point in each crossed cell, and stitching then joins those points into
 * quads. MeshField simplifies the result and moves the surviving points onto the surface. The
 * sample and point grids are shared by all the steps of the net, so the field is evaluated once
 * per grid sample.
 */
#include "content/kit/modelling/Field.h"

#include <meshoptimizer.h>

#include <array>

#include "content/kit/modelling/Curves.h"
#include "content/kit/modelling/DetailLevel.h"

namespace vow {
namespace {

using Cell = glm::ivec3;

// Bit 0 is x, bit 1 is y and bit 2 is z, so Corner(1 << axis) is also the unit step along an axis.
// The masks in Spread depend on this numbering.
Cell Corner(int index) { return {index & 1, index >> 1 & 1, index >> 2}; }

/// Surface nets: a vertex in each cell that the surface crosses, and a quad across each edge that it crosses.
/// The net spreads from cell to cell along the surface, so the field is hardly sampled anywhere else.
class SurfaceNet {
 public:
  std::vector<Vec3> points;
  std::vector<std::uint32_t> indices;

  SurfaceNet(const Field& field, Vec3 low, Vec3 high, float cell)
      : field_(field),
        cell_(cell),
        origin_(low - 2 * cell),
        size_(Cell((high - low) / cell) + 6),
        samples_(size_t(size_.x) * size_t(size_.y) * size_t(size_.z), kUnsampled),
        pointIn_(samples_.size(), kUnseen) {
    // A power of two lets Search halve evenly down to cubes of 2.
    int span = 2;
    while (span < std::max({size_.x, size_.y, size_.z})) span *= 2;
    Search({0, 0, 0}, span);
    // Stitching waits until the whole search is done because it reads the points of neighbouring
    // cells.
    for (const Cell& crossed : crossed_) Stitch(crossed);
  }

 private:
  static constexpr float kUnsampled = 1e30f;
  static constexpr int kUnseen = -2;
  static constexpr int kNoPoint = -1;

  size_t IndexOf(Cell at) const {
    return (size_t(at.z) * size_t(size_.y) + size_t(at.y)) * size_t(size_.x) + size_t(at.x);
  }
  bool IsCell(Cell at) const {
    // A cell needs samples at its far corners, so there is one cell fewer than samples along each
    // axis.
    return at.x >= 0 && at.y >= 0 && at.z >= 0 && at.x < size_.x - 1 && at.y < size_.y - 1 && at.z < size_.z - 1;
  }

  float Sample(Cell at) {
    float& sample = samples_[IndexOf(at)];
    if (sample == kUnsampled) sample = field_(origin_ + Vec3(at) * cell_);
    return sample;
  }

  /// Looks for pieces of surface that the net has not reached, in the cube of `span` cells from `low`.
  void Search(Cell low, int span) {
    if (!IsCell(low)) return;
    // Cubes may overhang the grid, so the middle is clamped to a valid sample.
    const Cell middle = glm::min(low + span / 2, size_ - 1);
    if (span == 2) {
      // A surface that the net already holds passes through one of these; only a new piece is worth eight cells.
      for (int i = 0; i < 8; ++i) {
        if (IsCell(low + Corner(i)) && pointIn_[IndexOf(low + Corner(i))] >= 0) return;
      }
      if (std::abs(Sample(middle)) > 1.2f * cell_) return;
      // The middle lies 0.87 spans from the cube's corners. The factor 1.15 leaves a margin for
      // fields that overstate the distance a little.
      for (int i = 0; i < 8; ++i) Spread(low + Corner(i));
    } else if (std::abs(Sample(middle)) < 1.15f * cell_ * float(span)) {
      for (int i = 0; i < 8; ++i) Search(low + Corner(i) * (span / 2), span / 2);
    }
  }

  void Spread(Cell start) {
    // The crossed list doubles as the queue; starting at its present end handles only the cells
    // this call adds.
    size_t next = crossed_.size();
    Visit(start);
    while (next < crossed_.size()) {
      const Cell at = crossed_[next];
      const int inside = insideCorners_[next++];
      // Each mask picks the four corners on the low side of x, y or z: 0x55 is corners 0, 2, 4 and
      // 6. Its complement is the high side.
      constexpr std::array kLowFaces{0x55, 0x33, 0x0F};
      for (int axis = 0; axis < 3; ++axis) {
        for (const int side : {-1, 1}) {
          const int face = side < 0 ? kLowFaces[axis] : kLowFaces[axis] ^ 0xFF;
          // A face with corners both inside and outside is crossed, so the surface continues into
          // the neighbour behind it.
          if ((inside & face) != 0 && (inside & face) != face) Visit(at + Corner(1 << axis) * side);
        }
      }
    }
  }

  void Visit(Cell at) {
    if (!IsCell(at) || pointIn_[IndexOf(at)] != kUnseen) return;
    std::array<float, 8> distances{};
    int inside = 0;
    for (int i = 0; i < 8; ++i) {
      distances[i] = Sample(at + Corner(i));
      if (distances[i] < 0) inside |= 1 << i;
    }
    const bool isCrossed = inside != 0 && inside != 0xFF;
    // Cells without a crossing are marked too, so they are not examined again.
    pointIn_[IndexOf(at)] = isCrossed ? int(points.size()) : kNoPoint;
    if (!isCrossed) return;
    points.push_back(origin_ + (Vec3(at) + MeanCrossing(distances)) * cell_);
    crossed_.push_back(at);
    insideCorners_.push_back(inside);
  }

  static Vec3 MeanCrossing(const std::array<float, 8>& distances) {
    Vec3 sum(0);
    float count = 0;
    for (int from = 0; from < 8; ++from) {
      for (int axis = 0; axis < 3; ++axis) {
        const int to = from | 1 << axis;
        // When from already has this bit, to equals from and is skipped here, so each of the
        // twelve edges counts once.
        if ((distances[from] < 0) == (distances[to] < 0)) continue;
        Vec3 crossing(Corner(from));
        // Linear zero crossing: distances of -1 and 3 give -1 / -4 = 0.25 along the edge.
        crossing[axis] = distances[from] / (distances[from] - distances[to]);
        sum += crossing;
        ++count;
      }
    }
    // Visit calls this for crossed cells only, so count is at least 1.
    return sum / count;
  }

  void Stitch(Cell at) {
    const bool inside = Sample(at) < 0;
    for (int axis = 0; axis < 3; ++axis) {
      const Cell u = Corner(1 << (axis + 1) % 3);
      const Cell v = Corner(1 << (axis + 2) % 3);
      // Each cell owns the three edges from its lowest corner, so no quad is made twice. The four
      // cells around a crossed edge are all crossed themselves.
      if (inside == (Sample(at + Corner(1 << axis)) < 0) || !IsCell(at - u - v)) continue;
      const auto point = [&](Cell cell) { return std::uint32_t(pointIn_[IndexOf(cell)]); };
      const std::uint32_t opposite = point(at - u - v);
      // Swapping u and v with the sign keeps the winding facing outwards on both kinds of
      // crossing.
      indices.insert(indices.end(), {point(at), point(at - (inside ? u : v)), opposite, point(at), opposite,
                                     point(at - (inside ? v : u))});
    }
  }

  const Field& field_;
  float cell_;
  Vec3 origin_;
  Cell size_;  ///< In samples.
  std::vector<float> samples_;
  std::vector<int> pointIn_;
  std::vector<Cell> crossed_;
  std::vector<int> insideCorners_;  ///< A bit for each corner of each crossed cell.
};

}  // namespace

Shape MeshField(const Field& field, Vec3 low, Vec3 high, float cell, float tolerance, int leastTriangles) {
  if (IsCoarse()) cell *= 2;
  SurfaceNet net(field, low, high, cell);
  Shape shape;
  if (net.indices.empty()) return shape;

  const float* positions = &net.points[0].x;
  // The simplifier takes an error relative to the mesh's extent, so the tolerance in cells becomes
  // a length and is divided by that scale.
  const float error = tolerance * cell / meshopt_simplifyScale(positions, net.points.size(), sizeof(Vec3));
  // The default floor is a twentieth of the triangles: 6000 indices are 2000 triangles, and 6000 /
  // 60 keeps at least 100.
  const size_t least = leastTriangles > 0 ? size_t(leastTriangles) : net.indices.size() / 60;
  // The simplifier needs room for the full index count before the result is cut to size.
  shape.indices.resize(net.indices.size());
  shape.indices.resize(meshopt_simplify(shape.indices.data(), net.indices.data(), net.indices.size(), positions,
                                        net.points.size(), sizeof(Vec3), std::min(least * 3, net.indices.size()), error,
                                        0, nullptr));
  // Drops the unused points and renumbers the indices to match, so vertices must be pushed in this
  // same order below.
  net.points.resize(meshopt_optimizeVertexFetch(net.points.data(), shape.indices.data(), shape.indices.size(),
                                                net.points.data(), net.points.size(), sizeof(Vec3)));

  // Only the points that decimation kept are worth a true normal and a step onto the surface.
  for (const Vec3& point : net.points) {
    const Vec3 normal = FieldNormal(field, point, cell * 0.75f);
    shape.vertices.push_back(
        {.position = point - normal * std::clamp(field(point), -cell / 2, cell / 2), .normal = normal});
  }
  return shape;
}

void BakeOcclusion(Shape& shape, const Field& occluder, float reach) {
  shape.Each([&](Vertex& vertex) {
    float blocked = 0;
    for (const float distance : {0.2f * reach, 0.5f * reach, reach}) {
      // Over open flat ground the field equals the distance and blocks nothing. One fully blocked
      // probe gives 1.06 - 0.42 = 0.64, and three give 0.
      blocked += Clamp01(1 - occluder(vertex.position + vertex.normal * distance) / distance);
    }
    vertex.occlusion *= Clamp01(1.06f - blocked * 0.42f);
  });
}

Vec3 FieldNormal(const Field& field, Vec3 point, float step) {
  Vec3 gradient(0);
  // Four tetrahedral samples give the gradient's direction, since the corners sum to zero and
  // cancel the constant part. A flat field yields up, through Direction.
  for (const Vec3& corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
    gradient += corner * field(point + corner * step);
  }
  return Direction(gradient);
}

}  // namespace vow
