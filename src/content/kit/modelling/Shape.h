#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/MeshData.h"

namespace vow {

/// Geometry under construction. Every edit changes the shape in place and returns it, so that edits chain:
/// `Ball({}, 0.1f).Paint(0xEE4060, 0.8f).Move({0, 1, 0})`.
struct Shape : MeshData {
  // Surface

  Shape& Paint(Color color, float gloss = 0);
  /// Blends from one colour at the point `from` to another at the point `to`.
  Shape& Gradient(Vec3 from, Color fromColor, Vec3 to, Color toColor);
  Shape& Gloss(float gloss);
  /// 1 shows the colour as it is, whatever the light.
  Shape& Glow(float glow);
  /// The material slot whose colour multiplies the paint.
  Shape& Slot(int slot);
  /// Makes all of it follow one joint.
  Shape& Bind(int joint);
  /// Follows `fromJoint` at the point `from` and `toJoint` at the point `to`, and blends between them.
  Shape& Bind(int fromJoint, Vec3 from, int toJoint, Vec3 to);

  /// Calls `edit(Vertex&)` for every vertex.
  template <class Edit>
  Shape& Each(Edit&& edit) {
    for (Vertex& vertex : vertices) edit(vertex);
    return *this;
  }

  // Placing, about the origin

  Shape& Move(Vec3 offset);
  Shape& Turn(Vec3 degrees);
  /// Turns +y to `direction`.
  Shape& Aim(Vec3 direction);
  /// A negative factor reflects the shape; it still faces outwards.
  Shape& Scale(Vec3 factors);
  Shape& Scale(float factor) { return Scale(Vec3(factor)); }
  Shape& Transform(const Mat4& matrix);

  // Combining

  Shape& Add(const Shape& part);
  /// Adds a copy of `part` that is scaled, then turned, then moved.
  Shape& Add(const Shape& part, Vec3 position, Vec3 degrees = {}, float scale = 1);
  /// Adds its own reflection in x.
  Shape& Mirror();
  /// Makes it `count` copies, each `step` further on.
  Shape& Repeat(int count, Vec3 step);
  /// Makes it `count` copies, evenly around `axis`.
  Shape& RepeatAround(int count, Vec3 axis = kUp);

  // Faces

  /// Turns it inside out.
  Shape& Flip();
  /// Adds back faces, for cloth, paper and leaves.
  Shape& TwoSided();
  /// Drops the triangles whose centres `drop` picks, such as those that can never be seen.
  Shape& Remove(const std::function<bool(Vec3 centre)>& drop);
  /// Works the normals out afresh, after `Each` has bent the shape.
  Shape& SmoothNormals();
  /// Gives every triangle its own normal, for gems and crystals.
  Shape& Faceted();

  int TriangleCount() const { return int(indices.size() / 3); }
};

}  // namespace vow
