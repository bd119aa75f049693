#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed and in metres: +x right, +y up, +z forward. Angles are in degrees.
namespace vow {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265f;
inline constexpr float kTau = 2 * kPi;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// Rises smoothly from 0 at `from` to 1 at `to`; `from` may be the larger.
constexpr float SmoothStep(float from, float to, float value) {
  const float t = Clamp01((value - from) / (to - from));
  return t * t * (3 - 2 * t);
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Turns `from` toward `to` the shortest way, by at most `maxDegrees`, and lands on `to` exactly once it is that near.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// The shortest turn between two angles, from -180 to 180.
float DeltaAngle(float from, float to);

/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
/// Turns +z to `forward`. No rotation when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  ///< Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  bool operator==(const Rect&) const = default;

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

}  // namespace vow
