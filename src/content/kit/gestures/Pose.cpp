/*
 * Builds poses by chained edits and blends two of them into one. Each setter changes a copy, so
 * one named pose can be the base of several others, and a later setter in a chain replaces what an
 * earlier one wrote to the same part. The left arm is set through a mirror image, which leaves
 * Mirrored as the one place that knows which signs flip. The Mix functions build on each other,
 * from arm, foot and face up to the whole pose.
 */
#include "content/kit/gestures/Pose.h"

namespace vow {
namespace {

template <class T, class Change>
T Changed(T copy, Change change) {
  change(copy);
  return copy;
}

Expression Mix(const Expression& from, const Expression& to, float t) {
  // Eyes and mouth have no halfway state, so they switch in the middle: at t = 0.49 they are still
  // those of `from`, at 0.5 those of `to`.
  Expression face = t < 0.5f ? from : to;
  for (auto number :
       {&Expression::lid, &Expression::slope, &Expression::browTilt, &Expression::browLift, &Expression::blush}) {
    face.*number = Lerp(from.*number, to.*number, t);
  }
  face.gaze = Lerp(from.gaze, to.gaze, t);
  return face;
}

}  // namespace

Arm Arm::Moved(Vec3 by) const {
  return Changed(*this, [&](Arm& arm) { arm.wrist += by; });
}

Arm Arm::Shaped(HandShape to) const {
  return Changed(*this, [&](Arm& arm) { arm.shape = to; });
}

Pose Pose::Left(const Arm& arm) const { return Mirrored().Right(arm).Mirrored(); }

Pose Pose::Right(const Arm& arm) const {
  return Changed(*this, [&](Pose& pose) {
    pose.arms[int(Side::Right)] = arm;
    pose.armsUsed[int(Side::Right)] = 1;
  });
}

Pose Pose::Head(float pitch, float yaw, float roll) const {
  return Changed(*this, [&](Pose& pose) { pose.head = {pitch, yaw, roll}; });
}

Pose Pose::Chest(float pitch, float yaw, float roll) const {
  return Changed(*this, [&](Pose& pose) { pose.chest = {pitch, yaw, roll}; });
}

Pose Pose::Hips(Vec3 offset, Vec3 angles) const {
  return Changed(*this, [&](Pose& pose) {
    pose.hipsOffset = offset;
    pose.hips = angles;
  });
}

Pose Pose::Feet(Foot left, Foot right) const {
  return Changed(*this, [&](Pose& pose) { pose.feet = {left, right}; });
}

// Replaces the hips' angles and both feet too, so a tilt set earlier in the chain is lost.
// Airborne(0.25f) puts the hips at 0.25 and the feet at 0.27.
Pose Pose::Airborne(float height) const { return Hips({0, height, 0}).Feet({{0.02f, height + 0.02f, -0.05f}, 30}); }

Pose Pose::Looking(const Expression& expression) const {
  return Changed(*this, [&](Pose& pose) { pose.face = expression; });
}

Pose Pose::With(float Pose::*number, float value) const {
  return Changed(*this, [&](Pose& pose) { pose.*number = value; });
}

Pose Pose::Mirrored() const {
  return Changed(*this, [](Pose& pose) {
    std::swap(pose.arms[0], pose.arms[1]);
    std::swap(pose.armsUsed[0], pose.armsUsed[1]);
    std::swap(pose.feet[0], pose.feet[1]);
    for (Vec3* angles : {&pose.head, &pose.chest, &pose.hips}) *angles *= Vec3(1, -1, -1);
    // Hips and travel are in the body's own axes and need the flip. Arms and feet count x outward,
    // so swapping them is enough.
    pose.hipsOffset.x *= -1;
    pose.travel.x *= -1;
    pose.spin *= -1;
    pose.face.gaze.x *= -1;
  });
}

Arm Mix(const Arm& from, const Arm& to, float t) {
  return {Lerp(from.wrist, to.wrist, t), Lerp(from.palm, to.palm, t), t < 0.5f ? from.shape : to.shape,
          Lerp(from.fingers, to.fingers, t), Lerp(from.elbow, to.elbow, t)};
}

Foot Mix(const Foot& from, const Foot& to, float t) {
  return {Lerp(from.offset, to.offset, t), Lerp(from.pitch, to.pitch, t)};
}

Pose Mix(const Pose& from, const Pose& to, float t) {
  // Starts from defaults, so a new field of Pose has to be blended below or each blend resets it.
  Pose pose;
  for (int side = 0; side < 2; ++side) {
    // An arm that one of the two leaves alone keeps the other's place, and only fades.
    const float used = Lerp(from.armsUsed[side], to.armsUsed[side], t);
    pose.armsUsed[side] = Clamp01(used);
    // Fading in from 0 to 1 at t = 0.25 gives used = 0.25 and a share of 0.25 / 0.25 = 1, so the
    // arm is wholly in `to`'s place. With both at 1 the share is t. The test avoids dividing by
    // zero.
    if (used > 0) pose.arms[side] = Mix(from.arms[side], to.arms[side], to.armsUsed[side] * t / used);
    pose.feet[side] = Mix(from.feet[side], to.feet[side], t);
  }
  for (auto part : {&Pose::head, &Pose::chest, &Pose::hips, &Pose::hipsOffset, &Pose::travel}) {
    pose.*part = Lerp(from.*part, to.*part, t);
  }
  for (auto number : {&Pose::talking, &Pose::glancing, &Pose::toPartner, &Pose::kissing, &Pose::flourishing,
                      &Pose::ownsLegs, &Pose::seated, &Pose::striding, &Pose::spin}) {
    pose.*number = Lerp(from.*number, to.*number, t);
  }
  pose.face = Mix(from.face, to.face, t);
  return pose;
}

}  // namespace vow
