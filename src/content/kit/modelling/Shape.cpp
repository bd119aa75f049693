/*
 * Edits a mesh in place by changing its vertices, its indices or both. Paint, material slots and
 * joints are set through Each; turning and scaling go through Transform, which keeps normals and
 * winding in step with the positions; and the edits that multiply a shape add altered copies
 * through Add. Indices are read in threes, one triangle at a time, so their number must stay a
 * multiple of 3. Edits take effect in the order of the chain, on the vertices present at that
 * moment, so a part added later is not touched by earlier paint.
 */
#include "content/kit/modelling/Shape.h"

#include <meshoptimizer.h>

#include <utility>

#include "content/kit/modelling/Curves.h"

namespace vow {
namespace {

/// How far `point` has come from `from` to `to`, 0 to 1.
float Progress(Vec3 from, Vec3 to, Vec3 point) {
  const Vec3 span = to - from;
  // Only the distance along the span counts: from (0, 0, 0) to (0, 2, 0), the point (5, 0.5, 0)
  // gives 1 / 4 = 0.25. The two ends must differ, or this divides 0 by 0.
  return Clamp01(glm::dot(point - from, span) / glm::dot(span, span));
}

void ReverseWinding(Shape& shape) {
  for (size_t i = 0; i < shape.indices.size(); i += 3) std::swap(shape.indices[i], shape.indices[i + 1]);
}

/// Of the triangle whose first index is at `first`; its length is twice the area.
Vec3 FaceNormal(const Shape& shape, size_t first) {
  const auto corner = [&](size_t i) { return shape.vertices[shape.indices[first + i]].position; };
  return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

}  // namespace

// Sets the gloss as well, so a Gloss that came before it in the chain is lost.
Shape& Shape::Paint(Color color, float gloss) {
  return Each([&](Vertex& vertex) { vertex.color = color; }).Gloss(gloss);
}

Shape& Shape::Gradient(Vec3 from, Color fromColor, Vec3 to, Color toColor) {
  return Each([&](Vertex& vertex) { vertex.color = Lerp(fromColor, toColor, Progress(from, to, vertex.position)); });
}

Shape& Shape::Gloss(float gloss) {
  return Each([&](Vertex& vertex) { vertex.gloss = gloss; });
}

Shape& Shape::Glow(float glow) {
  return Each([&](Vertex& vertex) { vertex.glow = glow; });
}

Shape& Shape::Slot(int slot) {
  // Kept in 8 bits, so 256 would wrap round to 0. The joints in Bind are narrowed the same way.
  return Each([&](Vertex& vertex) { vertex.slot = std::uint8_t(slot); });
}

// With equal joints the blend is 0 and the two points are not looked at.
Shape& Shape::Bind(int joint) { return Bind(joint, {}, joint, kUp); }

Shape& Shape::Bind(int fromJoint, Vec3 from, int toJoint, Vec3 to) {
  return Each([&](Vertex& vertex) {
    vertex.joints = {std::uint8_t(fromJoint), std::uint8_t(toJoint)};
    vertex.jointBlend = fromJoint == toJoint ? 0 : SmoothStep(0, 1, Progress(from, to, vertex.position));
  });
}

Shape& Shape::Move(Vec3 offset) {
  return Each([&](Vertex& vertex) { vertex.position += offset; });
}

Shape& Shape::Turn(Vec3 degrees) { return Transform(glm::mat4_cast(FromEuler(degrees))); }

// Takes the shortest turn from up to `direction`; how far the shape is rolled about that direction
// is not up to the caller.
Shape& Shape::Aim(Vec3 direction) { return Transform(glm::mat4_cast(Quat(kUp, Direction(direction)))); }

Shape& Shape::Scale(Vec3 factors) { return Transform(glm::scale(Mat4(1), factors)); }

Shape& Shape::Transform(const Mat4& matrix) {
  const glm::mat3 linear(matrix);
  const bool reflects = glm::determinant(linear) < 0;
  // The cofactors turn normals as the inverse transpose does, and still exist when an axis is scaled to nothing.
  const glm::mat3 cofactors(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                            glm::cross(linear[0], linear[1]));
  const Vec3 offset(matrix[3]);
  for (Vertex& vertex : vertices) {
    vertex.position = linear * vertex.position + offset;
    // A reflection makes the cofactors point normals inwards, so they are negated first. Scaling
    // by (-1, 1, 1) gives the cofactors (1, -1, -1): the normal (0, 1, 0) becomes (0, -1, 0) and
    // comes out as (0, 1, 0) again.
    vertex.normal = Direction(cofactors * (reflects ? -vertex.normal : vertex.normal));
  }
  if (reflects) ReverseWinding(*this);
  return *this;
}

Shape& Shape::Add(const Shape& part) {
  // Growing the vectors while reading from them would invalidate what is read, so adding a shape
  // to itself goes through a copy.
  if (&part == this) return Add(Shape(part));
  // Taken before the vertices go in: after 4 existing ones, index 2 of the part becomes 6.
  const auto base = std::uint32_t(vertices.size());
  vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
  for (const std::uint32_t index : part.indices) indices.push_back(base + index);
  return *this;
}

Shape& Shape::Add(const Shape& part, Vec3 position, Vec3 degrees, float scale) {
  return Add(Shape(part).Transform(Compose(position, FromEuler(degrees), Vec3(scale))));
}

Shape& Shape::Mirror() { return Add(Shape(*this).Scale({-1, 1, 1})); }

Shape& Shape::Repeat(int count, Vec3 step) {
  Shape copy = *this;
  // `copy` stays a single piece while this shape grows, and its moves add up: 3 copies end at 0, 1
  // and 2 steps. A count of 1 or less changes nothing.
  for (int i = 1; i < count; ++i) Add(copy.Move(step));
  return *this;
}

Shape& Shape::RepeatAround(int count, Vec3 axis) {
  Shape copy = *this;
  for (int i = 1; i < count; ++i) Add(copy.Transform(glm::rotate(Mat4(1), kTau / float(count), axis)));
  return *this;
}

Shape& Shape::Flip() {
  ReverseWinding(*this);
  return Each([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

Shape& Shape::TwoSided() { return Add(Shape(*this).Flip()); }

Shape& Shape::Remove(const std::function<bool(Vec3)>& drop) {
  std::vector<std::uint32_t> kept;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 sum =
        vertices[indices[i]].position + vertices[indices[i + 1]].position + vertices[indices[i + 2]].position;
    if (!drop(sum / 3.f)) kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
  }
  indices = std::move(kept);
  // Clears the vertices too, so that none stay behind without a triangle.
  if (indices.empty()) return *this = {};
  // Packs the vertices that are still used to the front, renumbers the indices to match and
  // returns how many there are, which cuts off the rest.
  vertices.resize(meshopt_optimizeVertexFetch(vertices.data(), indices.data(), indices.size(), vertices.data(),
                                              vertices.size(), sizeof(Vertex)));
  return *this;
}

Shape& Shape::SmoothNormals() {
  // A trace of the old normal stays, for vertices whose triangles have no area.
  Each([](Vertex& vertex) { vertex.normal *= 1e-10f; });
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 normal = FaceNormal(*this, i);
    // The normal's length grows with the area, so large triangles weigh more. Only triangles that
    // share an index are averaged; where vertices are doubled, the crease stays.
    for (size_t corner = i; corner < i + 3; ++corner) vertices[indices[corner]].normal += normal;
  }
  return Each([](Vertex& vertex) { vertex.normal = Direction(vertex.normal); });
}

Shape& Shape::Faceted() {
  Shape facets;
  for (size_t i = 0; i < indices.size(); ++i) {
    facets.vertices.push_back(vertices[indices[i]]);
    // Rounds down to the triangle's first index, so 7 gives 6. The old arrays are still read here,
    // which is why the result is built apart and moved in at the end.
    facets.vertices.back().normal = Direction(FaceNormal(*this, i - i % 3));
    facets.indices.push_back(std::uint32_t(i));
  }
  return *this = std::move(facets);
}

}  // namespace vow
