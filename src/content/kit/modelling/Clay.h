#pragma once

#include <vector>

#include "content/kit/modelling/Field.h"

namespace vow {

/// Lumps that melt into one another, in the order given. `blend` is the width of each one's fillet, in metres.
/// A Clay is itself a field, so it can be inflated, cut or combined in a lambda and given to `MeshField`.
class Clay {
 public:
  Clay& Ball(Vec3 centre, float radius, float blend = 0) { return Egg(centre, Vec3(radius), blend); }
  Clay& Egg(Vec3 centre, Vec3 radii, float blend = 0, Vec3 degrees = {});
  Clay& Box(Vec3 centre, Vec3 size, float radius, float blend = 0, Vec3 degrees = {});
  /// A round-ended rod.
  Clay& Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, float blend = 0);
  /// Straight rods through `points`, whose w is the radius there.
  Clay& Strand(const std::vector<Vec4>& points, float blend = 0);
  /// A strand along the smooth curve through `points`.
  Clay& Curve(const std::vector<Vec4>& points, float blend = 0, int steps = 10);

  /// Makes the last lump a hollow in those before it.
  Clay& Carve();
  /// Adds the last lump's reflection in x.
  Clay& Mirror();

  float operator()(Vec3 point) const;
  /// Corners of a box that holds all of it.
  Vec3 Low() const;
  Vec3 High() const;

  /// Meshes it as `MeshField` does, and darkens its creases.
  Shape ToShape(float cell, float tolerance = kMeshTolerance) const;

 private:
  enum class Kind { Egg, Box, Strand };

  struct Rod {
    Vec3 start, span;
    float startRadius, growth;
    float inverseSpanSquared;
    float lean;  ///< How far along the nearest point shifts for each metre from the axis, as the rod tapers.
  };

  struct Lump {
    Kind kind;
    Vec3 centre;
    Vec3 size;  ///< An egg's radii or a box's sides.
    float rounding = 0;
    float blend = 0;
    Vec3 low, high;  ///< Bounds.
    glm::mat3 toLocal{1};
    std::vector<Rod> rods;
    bool carves = false;

    float Distance(Vec3 point) const;
  };

  Clay& AddSolid(Lump lump, Vec3 halfSize, Vec3 degrees);

  std::vector<Lump> lumps_;
};

}  // namespace vow
