#pragma once

#include <array>
#include <string_view>

#include "engine/base/Math.h"

namespace vow {

enum class Build { Woman, Curvy, Man, Thin, Strong, Stout };
enum class Age { Adult, Old, Child, Baby };

/// A figure's own sides: it faces its +z, so its right is +x.
enum class Side { Left, Right };
constexpr float SignOf(Side side) { return side == Side::Left ? -1.f : 1.f; }

/// Parents come before their children.
enum class Joint {
  Hips,
  Chest,
  Head,
  ArmL,
  ElbowL,
  HandL,
  ArmR,
  ElbowR,
  HandR,
  LegL,
  KneeL,
  FootL,
  LegR,
  KneeR,
  FootR
};
inline constexpr int kJointCount = 15;

/// The joint on `side` that matches the left one given.
constexpr Joint OnSide(Joint left, Side side) { return Joint(int(left) + (side == Side::Right ? 3 : 0)); }
/// The hips are their own parent.
Joint ParentOf(Joint joint);
std::string_view NameOf(Joint joint);

/// A figure's measures in its rest pose, before `scale`. At rest no joint is turned: arms and legs hang straight
/// down, the palms face the thighs, the thumbs point forward and the soles are on y = 0.
struct Rig {
  static constexpr float kUpperArm = 0.19f, kForearm = 0.18f;
  static constexpr float kThigh = 0.25f, kShin = 0.24f;
  static constexpr float kAnkleHeight = 0.07f;

  float scale = 1;  ///< From these measures to metres.
  bool feminine = false;
  float girth = 1;       ///< Of the trunk and limbs, against the usual for a woman or a man.
  float chestDepth = 0;  ///< How far the trunk reaches in front of the spine.
  float waistWidth = 0;  ///< From the spine to the side.
  Vec3 headCentre{0};
  float headRadius = 0;
  std::array<Vec3, kJointCount> rest{};  ///< From between the feet.

  Vec3 Rest(Joint joint) const { return rest[int(joint)]; }
  /// The joint's local position.
  Vec3 Offset(Joint joint) const { return joint == Joint::Hips ? Rest(joint) : Rest(joint) - Rest(ParentOf(joint)); }
  Vec3 Lips() const { return headCentre + Vec3(0, -0.54f, 0.84f) * headRadius; }
};

/// `height` is against the usual for that build and age.
Rig RigFor(Build build, Age age = Age::Adult, float height = 1);

}  // namespace vow
