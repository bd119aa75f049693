#include "content/kit/gestures/Fitting.h"

namespace vow {
namespace {

// Of the build that poses are written for.
constexpr float kUsualShoulder = 0.178f, kUsualChestDepth = 0.125f;
constexpr float kHandThickness = 0.04f;
constexpr float kShoulderPlay = 0.05f;
constexpr float kFootLength = 0.11f;  ///< From the ankle to where the toes bend.

/// The part of `vector` that is square to the unit `axis`, of length 1.
Vec3 Across(Vec3 vector, Vec3 axis) {
  const Vec3 across = vector - axis * glm::dot(vector, axis);
  const float length = glm::length(across);
  return length > 1e-4f ? across / length : glm::normalize(glm::cross(axis, Vec3(0.6f, 0.48f, 0.64f)));
}

struct Limb {
  Quat upper;
  Quat lower;  ///< In the upper bone.
};

/// Two bones that hang down at rest, reaching for `target` with their joint toward `pole`. `front` is 1 for a joint
/// that points forward at rest, as a knee does, and -1 for an elbow.
Limb Reach(Vec3 target, Vec3 pole, float upper, float lower, float front) {
  const float distance = std::max(glm::length(target), 1e-4f);
  const Vec3 along = target / distance;
  const float span = std::clamp(distance, 0.08f, upper + lower);
  const float cosine = Clamp01((upper * upper + span * span - lower * lower) / (2 * upper * span));
  const float sine = std::sqrt(1 - cosine * cosine);
  const Vec3 out = Across(pole, along);
  const Vec3 y = -(along * cosine + out * sine);
  const Vec3 z = (out * cosine - along * sine) * front;
  const float straightness = Clamp01((span * span - (upper - lower) * (upper - lower)) / (4 * upper * lower));
  return {glm::quat_cast(glm::mat3(glm::cross(y, z), y, z)),
          Quat(std::sqrt(straightness), front * std::sqrt(1 - straightness), 0, 0)};
}

/// A wrist written for the usual man, on this body.
Vec3 PlaceWrist(Vec3 wrist, const Rig& rig, float skirt, Vec3 headCentre) {
  const float shoulder = rig.Rest(Joint::ArmR).x;
  // Beside the head a narrow figure's hands need as much room as anyone's.
  const float wider = Lerp(shoulder - kUsualShoulder, 0.f, SmoothStep(0.9f, 1.05f, wrist.y));
  wrist.x += wider * Clamp01(wrist.x / kUsualShoulder);
  wrist.z += (rig.chestDepth - kUsualChestDepth) * std::clamp(wrist.z / kUsualChestDepth, -0.6f, 1.f) *
             SmoothStep(1.05f, 0.9f, wrist.y);

  const float flare = SmoothStep(0.76f, 0.56f, wrist.y);
  const Vec2 trunk = Vec2(rig.waistWidth, rig.chestDepth);
  const Vec2 clear = glm::max(trunk, Lerp(trunk, Vec2(skirt), flare)) + kHandThickness;
  const float depth = glm::length(Vec2(wrist.x, wrist.z) / clear);
  if (depth < 1 && depth > 0 && wrist.y < 1) wrist *= Vec3(1 / depth, 1, 1 / depth);

  const float fromHead = glm::distance(wrist, headCentre);
  const float room = rig.headRadius + kHandThickness;
  return fromHead < room ? headCentre + (wrist - headCentre) * (room / fromHead) : wrist;
}

void SetLimb(Body& body, Joint top, const Limb& limb, Quat end) {
  body.At(top).SetLocalRotation(limb.upper);
  body.At(Joint(int(top) + 1)).SetLocalRotation(limb.lower);
  body.At(Joint(int(top) + 2)).SetLocalRotation(glm::conjugate(limb.upper * limb.lower) * end);
}

void FitArm(const Arm& arm, Side side, Body& body, float skirt, Vec3 headCentre) {
  const Vec3 mirror{SignOf(side), 1, 1};
  const Joint top = OnSide(Joint::ArmL, side);
  const Vec3 wrist = PlaceWrist(arm.wrist, body.rig, skirt, headCentre * mirror) * mirror;
  // Arms are short and heads are big, so the shoulder follows a raised hand that is out of reach.
  const Vec3 line = wrist - body.rig.Rest(top);
  const float lack = std::clamp(glm::length(line) - 0.96f * (Rig::kUpperArm + Rig::kForearm), 0.f, kShoulderPlay);
  const Vec3 shrug = glm::normalize(line) * lack * SmoothStep(0, 0.12f, line.y);
  body.At(top).SetLocalPosition(body.rig.Offset(top) + shrug);
  const Limb limb = Reach(line - shrug, arm.elbow * mirror, Rig::kUpperArm, Rig::kForearm, -1);
  // A hand that hangs against a wide skirt lies along it.
  const float onSkirt = SmoothStep(0.2f, 0.3f, skirt) * SmoothStep(0.72f, 0.6f, arm.wrist.y);
  const Vec3 y = glm::normalize(limb.upper * limb.lower * kUp - (arm.fingers + kRight * onSkirt * 0.6f) * mirror);
  const Vec3 x = Across(arm.palm * mirror, y) * -SignOf(side);
  SetLimb(body, top, limb, glm::quat_cast(glm::mat3(x, y, glm::cross(x, y))));
  body.SetHand(side, arm.shape);
}

void FitLeg(const Foot& foot, Side side, Body& body, Vec3 hipsPosition, Quat intoHips) {
  const Vec3 mirror{SignOf(side), 1, 1};
  const Joint top = OnSide(Joint::LegL, side);
  const float pitch = glm::radians(foot.pitch);
  const Vec3 ankle = body.rig.Rest(OnSide(Joint::FootL, side)) + foot.offset * mirror +
                     kUp * (kFootLength * std::sin(std::max(pitch, 0.f)));
  const Vec3 target = intoHips * (ankle - hipsPosition) - body.rig.Offset(top);
  const Limb limb = Reach(target, Vec3(0.12f, 0.35f, 1) * mirror, Rig::kThigh, Rig::kShin, 1);
  SetLimb(body, top, limb, intoHips * glm::angleAxis(pitch, kRight));
}

}  // namespace

void Fit(const Pose& pose, Body& body, float skirt) {
  const Rig& rig = body.rig;
  const Vec3 hipsPosition = rig.Rest(Joint::Hips) + pose.hipsOffset;
  const Quat hips = FromEuler(pose.hips);
  const Quat head = FromEuler(pose.head);
  body.At(Joint::Hips).SetLocalPosition(hipsPosition);
  body.At(Joint::Hips).SetLocalRotation(hips);
  body.At(Joint::Chest).SetLocalEuler(pose.chest);
  body.At(Joint::Head).SetLocalRotation(head);
  const Vec3 headCentre = rig.Rest(Joint::Head) + head * (rig.headCentre - rig.Rest(Joint::Head));
  for (const Side side : {Side::Left, Side::Right}) {
    FitArm(pose.arms[int(side)], side, body, skirt, headCentre);
    FitLeg(pose.feet[int(side)], side, body, hipsPosition, glm::conjugate(hips));
  }
}

namespace {

/// A point of the body's space, in the space that the chest carries, where arms are written.
Vec3 IntoChest(const Pose& pose, const Rig& rig, Vec3 point) {
  const Vec3 inHips = glm::conjugate(FromEuler(pose.hips)) * (point - rig.Rest(Joint::Hips) - pose.hipsOffset);
  return rig.Rest(Joint::Chest) + glm::conjugate(FromEuler(pose.chest)) * (inHips - rig.Offset(Joint::Chest));
}

}  // namespace

Pose Reaching(Pose pose, const Rig& rig, Vec3 point) {
  constexpr float kWristToGrip = 0.06f;
  pose.hipsOffset.y = std::clamp(point.y - 0.75f, -0.2f, 0.f);
  const Vec3 fist = IntoChest(pose, rig, point);
  const Vec3 way = glm::normalize(fist - rig.Rest(Joint::ArmR));
  pose.arms[int(Side::Right)] = {fist - way * kWristToGrip, -kUp, HandShape::Fist};
  pose.head = {-16 * way.y, 28 * way.x, 0};
  pose.face.gaze = Vec2(way) * 0.8f;
  return pose;
}

Pose HandAt(Pose pose, const Rig& rig, Side side, Vec3 point) {
  const Vec3 mirror{SignOf(side), 1, 1};
  pose.arms[int(side)].wrist = IntoChest(pose, rig, point) * mirror;
  pose.armsUsed[int(side)] = 1;
  return pose;
}

Pose FootAt(Pose pose, const Rig& rig, Side side, Vec3 point) {
  const Vec3 mirror{SignOf(side), 1, 1};
  pose.feet[int(side)] = {(point - rig.Rest(OnSide(Joint::FootL, side))) * mirror, 0};
  return pose;
}

Vec3 LipsIn(const Pose& pose, const Rig& rig) {
  const Vec3 inChest = rig.Offset(Joint::Head) + FromEuler(pose.head) * (rig.Lips() - rig.Rest(Joint::Head));
  const Vec3 inHips = rig.Offset(Joint::Chest) + FromEuler(pose.chest) * inChest;
  return rig.Rest(Joint::Hips) + pose.hipsOffset + FromEuler(pose.hips) * inHips;
}

}  // namespace vow
