/*
 * Builds triangle meshes out of sheets of cells. Curved shapes give Grid a function from column
 * and row to a vertex; shapes round an axis first list their profile as rings, which Spin sweeps
 * through such a grid, while flat outlines are made anticlockwise, mitred and cut into triangles
 * by Fill. The directions in which columns and rows run decide which way a sheet faces, so a
 * profile that runs upwards faces outwards. Simpler shapes are assembled from these and placed
 * with the edits of Shape, which turn about the origin, so turning comes before moving.
 */
#include "content/kit/modelling/Primitives.h"

#include <numeric>

#include "content/kit/modelling/DetailLevel.h"

namespace vow {
namespace {

/// Leaves the triangle out when two of its corners meet, as they do at a pole.
void AddTriangle(Shape& shape, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // Compares positions, not indices, because a grid makes a separate vertex for each column even
  // where they meet in one point. The gap is squared, so corners within 1e-6 of each other count
  // as one.
  const auto apart = [&](std::uint32_t i, std::uint32_t j) {
    const Vec3 gap = shape.vertices[i].position - shape.vertices[j].position;
    return glm::dot(gap, gap) > 1e-12f;
  };
  if (apart(a, b) && apart(b, c) && apart(c, a)) shape.indices.insert(shape.indices.end(), {a, b, c});
}

/// Stitches `vertexAt(column, row)`, each up to and including its count, into a sheet.
template <class VertexAt>
Shape Grid(int columns, int rows, VertexAt vertexAt) {
  Shape shape;
  // There is one more vertex than cells each way. A closed shape has its first column twice, in
  // the same place but with u = 0 and u = 1, so a texture does not run backwards across the last
  // cell.
  shape.vertices.reserve(size_t(columns + 1) * size_t(rows + 1));
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      shape.vertices.push_back(vertexAt(column, row));
      // Replaces any uv that `vertexAt` has set. Neither count may be 0 here.
      shape.vertices.back().uv = Vec2(column, row) / Vec2(columns, rows);
    }
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // With 3 columns a row holds 4 vertices, so the cell at row 1, column 2 has low = 6 and high
      // = 10 and gives the triangles 6, 7, 11 and 6, 11, 10.
      const auto low = std::uint32_t(row * (columns + 1) + column);
      const auto high = low + std::uint32_t(columns + 1);
      AddTriangle(shape, low, low + 1, high + 1);
      AddTriangle(shape, low, high + 1, high);
    }
  }
  return shape;
}

/// A point of a profile that is spun about y, in (radius, height).
struct Ring {
  Vec2 point;
  // Kept apart from the point, so that two rings can share a place and differ in normal, which
  // makes a crisp edge.
  Vec2 normal;
};

Shape Spin(const std::vector<Ring>& rings, int sides) {
  return Grid(sides, int(rings.size()) - 1, [&](int column, int row) {
    // The modulo puts the last column exactly on the first, free of the rounding error of a full
    // turn, so the seam closes. A radius below 0 is held at the axis instead of coming out on the
    // far side.
    const Vec3 out = Around(float(column % sides) / float(sides), 1);
    const Ring& ring = rings[row];
    return Vertex{.position = out * std::max(ring.point.x, 0.f) + kUp * ring.point.y,
                  .normal = Direction(out * ring.normal.x + kUp * ring.normal.y)};
  });
}

/// Outwards, for an edge of an anticlockwise outline or of a rising profile.
Vec2 EdgeNormal(Vec2 from, Vec2 to) { return Vec2(Direction({to.y - from.y, from.x - to.x, 0})); }

/// From straight down at 0 to straight up at 1.
Vec2 Latitude(float t) { return {std::sin(t * kPi), -std::cos(t * kPi)}; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The sum is twice the signed area: the square (0, 0), (0, 1), (1, 1), (1, 0) gives -2 and is
// reversed. EdgeNormal points outwards, and IsEar finds ears, only in this order.
Outline Anticlockwise(Outline outline) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::reverse(outline.begin(), outline.end());
  return outline;
}

/// Where a corner goes when the edges on both sides of it move outwards by 1.
Vec2 Mitre(const Outline& outline, size_t corner) {
  const size_t count = outline.size();
  const Vec2 before = EdgeNormal(outline[(corner + count - 1) % count], outline[corner]);
  const Vec2 after = EdgeNormal(outline[corner], outline[(corner + 1) % count]);
  // At a square corner the normals (0, -1) and (1, 0) give (1, -1), which lies 1 out from both
  // edges. The floor of 0.5 keeps the result no longer than 2, where a needle-sharp corner would
  // otherwise shoot far out.
  return (before + after) / std::max(1 + glm::dot(before, after), 0.5f);
}

/// Whether the triangle a, b, c of an anticlockwise outline can be cut off it.
bool IsEar(const Outline& outline, const std::vector<std::uint32_t>& left, Vec2 a, Vec2 b, Vec2 c) {
  // The corner must turn left, and no other remaining corner may lie in the triangle or on its
  // edge. Corners are told apart by position, so a repeated point does not block its own twin.
  return Cross(b - a, c - a) > 0 && std::none_of(left.begin(), left.end(), [&](std::uint32_t index) {
           const Vec2 p = outline[index];
           return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                  Cross(a - c, p - c) >= 0;
         });
}

}  // namespace

Shape Surface(int columns, int rows, const std::function<Vec3(float, float)>& point) {
  return Grid(columns, rows, [&](int column, int row) {
    constexpr float kStep = 0.003f;
    const float u = float(column) / float(columns);
    const float v = float(row) / float(rows);
    // At a pole every u gives the same point and `across` would vanish, so the slopes are taken
    // slightly inside. With the step of 0.003, v stays between 0.001 and 0.999, but u reaches
    // 0.003 beyond both ends, and `point` must accept that.
    const float offPole = std::clamp(v, 0.004f, 0.996f);
    const Vec3 across = point(u + kStep, offPole) - point(u - kStep, offPole);
    const Vec3 along = point(u, offPole + kStep) - point(u, offPole - kStep);
    return Vertex{.position = point(u, v), .normal = Direction(glm::cross(across, along))};
  });
}

Shape Panel(Vec3 centre, Vec2 size, int columns, int rows) {
  return Grid(columns, rows,
              [&](int column, int row) {
                // The normal is given the opposite way to the final one, because Flip turns it
                // round together with the winding.
                const Vec2 offset = (Vec2(column, row) / Vec2(columns, rows) - 0.5f) * size;
                return Vertex{.position = centre + Vec3(offset, 0), .normal = kForward};
              })
      .Flip();
}

Shape Ground(Vec3 centre, Vec2 size, int columns, int rows) {
  // Made at the origin, since turning a panel that was already moved would swing its centre away.
  return Panel({}, size, columns, rows).Turn({90, 0, 0}).Move(centre);
}

// The profile runs from the rim to the axis, which makes EdgeNormal point up; the other order
// would face down.
Shape Disc(Vec3 centre, float radius, int sides) { return SharpLathe({{radius, 0}, {0, 0}}, sides).Move(centre); }

Shape Box(Vec3 centre, Vec3 size) {
  const Shape face = Panel({0, 0, -0.5f}, {1, 1});
  // One face is repeated into four sides, then tipped up and down for the other two. Faces share
  // no vertices, which keeps the edges crisp, and scaling the unit cube last lets one face serve
  // for all sizes.
  return Shape(face).RepeatAround(4).Add(face, {}, {90, 0, 0}).Add(face, {}, {-90, 0, 0}).Scale(size).Move(centre);
}

Shape RoundedBox(Vec3 centre, Vec3 size, float radius, int steps) {
  steps = Segments(steps, 1);
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  // Each quarter turn has its own first and last column, so the strip between one quarter's last
  // and the next one's first is a flat side. With 2 steps that makes 12 columns and 7 rows.
  const int perCorner = steps + 1;
  const int columns = 4 * perCorner;
  const int rows = 2 * perCorner + 1;
  return Grid(columns, rows, [&](int column, int row) {
    // The first two rows share the lowest ring and the last two the highest. With 2 steps, rows 0
    // to 7 map to rings 0, 0, 1, 2, 3, 4, 5, 5; rings 2 and 3 are both level and bound the upright
    // sides.
    const int ring = std::clamp(row - 1, 0, rows - 2);
    const int half = ring / perCorner;
    const int quarter = column % columns / perCorner;
    const Vec2 latitude = Latitude((float(half) + float(ring % perCorner) / float(steps)) / 2);
    const Vec3 normal = Around((float(quarter) + float(column % perCorner) / float(steps)) / 4, latitude.x, latitude.y);
    Vec3 side(quarter < 2 ? 1 : -1, half == 1 ? 1 : -1, quarter == 0 || quarter == 3 ? 1 : -1);
    // Draws the outermost rows in to the middle of the bottom and the top, which closes them.
    if (row == 0 || row == rows) side.x = side.z = 0;
    // `side` picks the centre of a corner's sphere. With a width of 2 and a radius of 0.25 that
    // centre is 0.75 out, and the normal carries the surface on to 1.
    return Vertex{.position = centre + side * (size / 2.f - radius) + normal * radius, .normal = normal};
  });
}

Shape Ball(Vec3 centre, Vec3 radii, int sides) {
  sides = Segments(sides, 5);
  const int rows = std::max(3, sides * 2 / 3);
  std::vector<Ring> rings;
  for (int row = 0; row <= rows; ++row) {
    const Vec2 latitude = Latitude(float(row) / float(rows));
    // On a unit sphere the point is its own normal. Scaling to `radii` afterwards corrects the
    // normals too, as Transform does.
    rings.push_back({latitude, latitude});
  }
  return Spin(rings, sides).Scale(radii).Move(centre);
}

Shape Ball(Vec3 centre, float radius, int sides) { return Ball(centre, Vec3(radius), sides); }

Shape Cylinder(Vec3 from, Vec3 to, float radius, int sides) { return Cone(from, to, radius, radius, sides); }

Shape Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
  const float length = glm::distance(from, to);
  // The profile goes out along the base, up the side and back to the axis, so the ends are closed.
  // Where `toRadius` is 0 the last span has no length and AddTriangle leaves it out.
  return SharpLathe({{0, 0}, {fromRadius, 0}, {toRadius, length}, {0, length}}, sides).Aim(to - from).Move(from);
}

Shape Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
  sides = Segments(sides, 5);
  const int steps = std::max(2, sides / 4);
  std::vector<Ring> rings;
  for (const int end : {0, 1}) {
    for (int step = 0; step <= steps; ++step) {
      // The lower half ends and the upper half starts at 0.5, so there are two level rings, one at
      // each end, with the straight wall between them.
      const Vec2 normal = Latitude((float(end) + float(step) / float(steps)) / 2);
      rings.push_back({end == 0 ? normal * fromRadius : normal * toRadius + Vec2(0, glm::distance(from, to)), normal});
    }
  }
  return Spin(rings, sides).Aim(to - from).Move(from);
}

Shape Torus(float radius, float thickness, int steps, int sides) {
  sides = Segments(sides);
  std::vector<Ring> rings;
  for (int side = 0; side <= sides; ++side) {
    // Twice the range of Latitude is a full circle: from the bottom at 0, the outside at 0.5, the
    // top at 1 and the inside at 1.5. The modulo closes it exactly.
    const Vec2 normal = Latitude(2 * float(side % sides) / float(sides));
    rings.push_back({Vec2(radius, 0) + normal * thickness, normal});
  }
  return Spin(rings, Segments(steps, 8));
}

Shape Lathe(const std::vector<Vec2>& profile, int sides, int stepsPerSpan) {
  // Four points at 3 steps a span give 9 steps and 10 rings. The profile needs two points or more,
  // as `t` divides by this count.
  const int steps = (int(profile.size()) - 1) * Segments(stepsPerSpan, 1);
  std::vector<Ring> rings;
  for (int step = 0; step <= steps; ++step) {
    const float t = float(step) / float(steps);
    // The normal comes from the curve just before and after `t`, so Spline is also asked for
    // values 0.003 outside 0 to 1.
    rings.push_back({Spline(profile, t), EdgeNormal(Spline(profile, t - 0.003f), Spline(profile, t + 0.003f))});
  }
  return Spin(rings, Segments(sides, 6));
}

Shape SharpLathe(const std::vector<Vec2>& profile, int sides) {
  std::vector<Ring> rings;
  for (size_t i = 1; i < profile.size(); ++i) {
    const Vec2 normal = EdgeNormal(profile[i - 1], profile[i]);
    // An inner point goes in twice, once with the normal of each span it joins. The band between
    // the twins has no height, and AddTriangle drops its triangles.
    rings.insert(rings.end(), {{profile[i - 1], normal}, {profile[i], normal}});
  }
  return Spin(rings, Segments(sides, 6));
}

Shape Tube(const std::function<Vec3(float)>& path, const std::function<float(float)>& radius, int steps, int sides) {
  steps = Segments(steps, 3);
  sides = Segments(sides);
  Vec3 centre;
  Vec3 tangent;
  Vec3 across(0.31f, 0.12f, 0.94f);  // Any direction that a path is unlikely to start along.
  float size = 0;
  float slope = 0;
  return Grid(sides, steps, [&](int column, int row) {
    // Grid visits rows in order and each from column 0, so the frame is worked out once here and
    // kept for the rest of the row. Another visiting order would break this.
    if (column == 0) {
      const float t = float(row) / float(steps);
      const float before = std::max(t - 0.005f, 0.f);
      const float after = std::min(t + 0.005f, 1.f);
      const Vec3 chord = path(after) - path(before);
      centre = path(t);
      size = radius(t);
      tangent = Direction(chord);
      // Tilts the normals forwards where the tube narrows: a radius that falls by 0.01 over a
      // chord of 0.02 gives 0.5. The small term avoids dividing by 0 where the path stands still.
      slope = (radius(before) - radius(after)) / (glm::length(chord) + 1e-9f);
      // Takes the last row's direction and removes the part along the new tangent. Starting each
      // row from the one before keeps the tube from twisting suddenly.
      across = Direction(across - tangent * glm::dot(across, tangent));
    }
    const float angle = kTau * float(column % sides) / float(sides);
    const Vec3 out = across * std::cos(angle) + glm::cross(tangent, across) * std::sin(angle);
    return Vertex{.position = centre + out * size, .normal = Direction(out + tangent * slope)};
  });
}

Shape Tube(const std::vector<Vec3>& points, float radius, int steps, int sides) {
  return Tube([&](float t) { return Spline(points, t); }, [&](float) { return radius; }, steps, sides);
}

Shape TaperedTube(const std::vector<Vec4>& points, int steps, int sides) {
  return Tube([&](float t) { return Vec3(Spline(points, t)); },
              [&](float t) { return std::max(Spline(points, t).w, 0.f); }, steps, sides);
}

Shape Rim(const Outline& outline, float radius, int sides) {
  sides = Segments(sides);
  const Outline corners = Anticlockwise(outline);
  return Grid(int(corners.size()), sides, [&](int column, int row) {
    const size_t corner = size_t(column) % corners.size();
    const Vec2 round = Latitude(2 * float(row % sides) / float(sides));
    // The mitre stretches the bead's section at a corner, so that it keeps its full radius along
    // the edges on both sides.
    const Vec3 out(Mitre(corners, corner) * round.x, round.y);
    return Vertex{.position = Vec3(corners[corner], 0) + out * radius, .normal = Direction(out)};
  });
}

Shape Fill(const Outline& outline) {
  const Outline corners = Anticlockwise(outline);
  // Reads the first corner, so the outline must not be empty.
  Rect bounds{corners[0], corners[0]};
  for (const Vec2& corner : corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  Shape shape;
  for (const Vec2& corner : corners) {
    shape.vertices.push_back(
        {.position = {corner, 0}, .normal = -kForward, .uv = (corner - bounds.min) / bounds.Size()});
  }

  std::vector<std::uint32_t> left(corners.size());
  std::iota(left.begin(), left.end(), 0);
  size_t misses = 0;
  // Cuts one corner at a time until two are left. A square gives 3, 1, 0 and then 1, 3, 2.
  for (size_t at = 0; left.size() >= 3; at = (at + 1) % left.size()) {
    const std::uint32_t a = left[(at + left.size() - 1) % left.size()];
    const std::uint32_t b = left[at];
    const std::uint32_t c = left[(at + 1) % left.size()];
    // An outline that crosses itself runs out of ears; cutting regardless still ends.
    if (!IsEar(corners, left, corners[a], corners[b], corners[c]) && ++misses <= left.size()) continue;
    // The corners are anticlockwise, so b and c trade places to face -z.
    AddTriangle(shape, a, c, b);
    left.erase(left.begin() + std::ptrdiff_t(at));
    misses = 0;
  }
  return shape;
}

Shape Extrude(const Outline& outline, float depth, float bevel) {
  constexpr float kSmoothCosine = 0.7f;  // Corners sharper than about 45 degrees stay crisp.
  bevel = std::min(bevel, depth / 2);
  const Outline corners = Anticlockwise(outline);
  const size_t count = corners.size();

  struct Column {
    Vec2 corner, mitre, normal;
  };
  std::vector<Column> columns;
  Outline face;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = EdgeNormal(corners[(i + count - 1) % count], corners[i]);
    const Vec2 after = EdgeNormal(corners[i], corners[(i + 1) % count]);
    const Vec2 mitre = Mitre(corners, i);
    // A gentle corner gets one column with a shared normal, a sharp one gets two in the same
    // place, each with the normal of its own edge. A square thus has 8 columns, and the strips
    // without width are dropped.
    if (glm::dot(before, after) > kSmoothCosine) {
      columns.push_back({corners[i], mitre, glm::normalize(mitre)});
    } else {
      columns.insert(columns.end(), {{corners[i], mitre, before}, {corners[i], mitre, after}});
    }
    face.push_back(corners[i] - mitre * bevel);
  }

  // A bevel adds a row at each end: with a depth of 1 and a bevel of 0.1 the rows lie at z = -0.5,
  // -0.4, 0.4 and 0.5. The outer two are drawn in to match `face` and take the normals of the
  // caps, so the shading runs smoothly over the edge.
  const int perEdge = bevel > 0 ? 2 : 1;
  Shape shape = Grid(int(columns.size()), 2 * perEdge - 1, [&](int column, int row) {
    const Column& at = columns[size_t(column) % columns.size()];
    const float side = row < perEdge ? -1 : 1;
    if (bevel > 0 && (row == 0 || row == 3)) {
      return Vertex{.position = {at.corner - at.mitre * bevel, side * depth / 2}, .normal = {0, 0, side}};
    }
    return Vertex{.position = {at.corner, side * (depth / 2 - bevel)}, .normal = {at.normal, 0}};
  });
  Shape cap = Fill(face).Move({0, 0, -depth / 2});
  // The back cap must be copied in before the next line, which reflects `cap` itself to make the
  // front.
  shape.Add(cap);
  return shape.Add(cap.Scale({1, 1, -1}));
}

}  // namespace vow
