/*
 * Turns a build, an age and a height into body measures and the rest position of each joint.
 * Positions are left unscaled, with `scale` beside them, so age and height change no joint's rest
 * position; age also enlarges the head. The code leans on the order of Joint, where each limb's
 * three joints follow one another from the top down.
 */
#include "content/kit/figure/Rig.h"

namespace vow {
namespace {

struct BuildMeasures {
  bool feminine;
  float girth, shoulder, chestDepth, waistWidth, scale, headRadius;
};

// Indexed by Build, so the rows must keep its order.
constexpr BuildMeasures kBuilds[] = {
    {true, 1, 0.14f, 0.105f, 0.098f, 1, 0.29f},           // Woman
    {true, 1.35f, 0.168f, 0.14f, 0.14f, 0.99f, 0.29f},    // Curvy
    {false, 1, 0.178f, 0.125f, 0.15f, 1.05f, 0.28f},      // Man
    {false, 0.8f, 0.152f, 0.1f, 0.118f, 1.05f, 0.28f},    // Thin
    {false, 1.2f, 0.218f, 0.15f, 0.152f, 1.08f, 0.275f},  // Strong
    {false, 1.45f, 0.225f, 0.22f, 0.235f, 1.01f, 0.29f},  // Stout
};

struct AgeMeasures {
  float scale, head;
};

// Indexed by Age. The head factor grows as the scale shrinks: in the last row the body is 0.48 of
// full size, but the head 0.48 * 1.45, about 0.7.
constexpr AgeMeasures kAges[] = {{1, 1}, {0.92f, 1.02f}, {0.68f, 1.18f}, {0.48f, 1.45f}};

}  // namespace

Joint ParentOf(Joint joint) {
  // Hips is its own parent, so a walk up the tree must stop there. The limbs' tops are listed
  // because the joint before them belongs to another chain; for the rest it is the parent, as
  // elbow is for hand.
  switch (joint) {
    case Joint::Hips:
    case Joint::LegL:
    case Joint::LegR:
      return Joint::Hips;
    case Joint::ArmL:
    case Joint::ArmR:
      return Joint::Chest;
    default:
      return Joint(int(joint) - 1);
  }
}

std::string_view NameOf(Joint joint) {
  constexpr std::string_view kNames[kJointCount] = {
      "Hips",       "Chest",    "Head",      "Left arm",  "Left elbow", "Left hand",  "Right arm", "Right elbow",
      "Right hand", "Left leg", "Left knee", "Left foot", "Right leg",  "Right knee", "Right foot"};
  return kNames[int(joint)];
}

Rig RigFor(Build build, Age age, float height) {
  const BuildMeasures& measures = kBuilds[int(build)];
  Rig rig{.scale = measures.scale * kAges[int(age)].scale * height,
          .feminine = measures.feminine,
          .girth = measures.girth,
          .chestDepth = measures.chestDepth,
          .waistWidth = measures.waistWidth,
          .headRadius = measures.headRadius * kAges[int(age)].head};
  // Sits 0.93 radii above 1.02, so a larger head grows upward and its underside stays close to the
  // neck.
  rig.headCentre = {0, 1.02f + rig.headRadius * 0.93f, 0.01f};

  // The sum of the leg's lengths, which puts the foot joint exactly at ankle height.
  constexpr float kHipHeight = Rig::kAnkleHeight + Rig::kShin + Rig::kThigh;
  rig.rest[int(Joint::Hips)] = {0, kHipHeight, 0};
  rig.rest[int(Joint::Chest)] = {0, 0.7f, 0};
  rig.rest[int(Joint::Head)] = {0, 1.04f, 0};
  const auto hang = [&](Joint top, Vec3 position, float upper, float lower) {
    rig.rest[int(top)] = position;
    // Fills the two joints after `top` by number, which must be the same limb's middle and end.
    rig.rest[int(top) + 1] = position - kUp * upper;
    rig.rest[int(top) + 2] = position - kUp * (upper + lower);
  };
  // Hips take 80% of the girth's change: 1.45 widens them 1.36 times, from 0.076 to about 0.103.
  const float hipWidth = (rig.feminine ? 0.064f : 0.076f) * Lerp(1.f, rig.girth, 0.8f);
  for (Side side : {Side::Left, Side::Right}) {
    hang(OnSide(Joint::ArmL, side), {SignOf(side) * measures.shoulder, 0.93f, 0}, Rig::kUpperArm, Rig::kForearm);
    hang(OnSide(Joint::LegL, side), {SignOf(side) * hipWidth, kHipHeight, 0}, Rig::kThigh, Rig::kShin);
  }
  return rig;
}

}  // namespace vow
