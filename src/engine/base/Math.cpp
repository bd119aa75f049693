/*
 * Helpers for steps, angles, rotations and matrices, with degrees at the interface and radians
 * inside. DeltaAngle and ToEuler both rest on Wrap360, and ToEuler takes apart the order of turns
 * that FromEuler puts together.
 */
#include "engine/base/Math.h"

namespace vow {
namespace {

float Wrap360(float degrees) {
  // Floor brings negative angles up as well: -90 gives -90 - 360 * -1 = 270.
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // Rounding must not turn "no turn" into a full one.
  return wrapped > 359.9995f ? 0 : wrapped;
}

}  // namespace

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  // The test for 0 matters when `maxStep` is negative, where it prevents a division by zero.
  return distance <= maxStep || distance == 0 ? to : Lerp(from, to, maxStep / distance);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  // q and -q are one rotation: take the nearer, so as to go the short way.
  if (glm::dot(from, to) < 0) to = -to;
  // The dot product is the cosine of half the angle. Rounding can lift it above 1, where acos
  // would give NaN.
  const float degrees = glm::degrees(2 * std::acos(std::min(glm::dot(from, to), 1.f)));
  if (degrees <= maxDegrees || degrees == 0) return to;
  return glm::normalize(glm::slerp(from, to, std::max(maxDegrees, 0.f) / degrees));
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
  // -20.
  const float delta = Wrap360(to - from);
  return delta > 180 ? delta - 360 : delta;
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Column 2 is where +z goes: (cos x * sin y, -sin x, cos x * cos y). Its length along the floor
  // is therefore cos x, and near 0 the other two angles can't be told apart.
  const double level = std::hypot(axes[2].x, axes[2].z);
  glm::dvec3 angles(std::atan2(-axes[2].y, level), 0, 0);
  if (level > 1e-4) {
    angles.y = std::atan2(axes[2].x, axes[2].z);
    angles.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    // Looking straight up or down, y and z turn about the same axis: y takes it all.
    angles.y = std::atan2(-axes[0].z, axes[0].x);
  }
  const Vec3 degrees(glm::degrees(angles));
  return {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::dot(forward, forward) < 1e-12f) return {1, 0, 0, 0};
  forward = glm::normalize(forward);
  Vec3 right = glm::cross(up, forward);
  // `up` is zero or lies along `forward`, so any sideways axis will do: +x made square to
  // `forward`, unless `forward` is itself close to x.
  if (glm::dot(right, right) < 1e-10f)
    right = std::abs(forward.x) < 0.9f ? kRight - forward * forward.x : glm::cross(kUp, forward);
  right = glm::normalize(right);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace vow
