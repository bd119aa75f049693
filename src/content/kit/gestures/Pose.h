#pragma once

#include <array>

#include "content/kit/figure/Body.h"
#include "content/kit/figure/Expression.h"

// Poses are written for the usual man, in his rig's measures, and fitted to each figure. For arms and feet +x is
// outward on either side. Angles are degrees: pitch nods down, yaw turns right, roll tips to the left.
namespace vow {

/// Points and directions move with the chest. A shoulder is at (0.18, 0.93, 0) and an arm reaches 0.37 from it.
struct Arm {
  Vec3 wrist{0};
  Vec3 palm{-1, 0, 0};  ///< The way it faces.
  HandShape shape = HandShape::Open;
  Vec3 fingers{0};                  ///< Bends the hand this way, from straight along the forearm.
  Vec3 elbow{0.6f, -0.6f, -0.55f};  ///< The way it points.

  Arm Moved(Vec3 by) const;
  Arm Shaped(HandShape to) const;
};

struct Foot {
  Vec3 offset{0};   ///< From where it stands.
  float pitch = 0;  ///< Lifts the heel; the toes keep their height.
};

/// A moment of a gesture. Each setter returns a changed copy.
struct Pose {
  std::array<Arm, 2> arms;          ///< By Side.
  std::array<float, 2> armsUsed{};  ///< 0 leaves the arm to the stance: hanging, swinging, carrying, on the lap.
  std::array<Foot, 2> feet;
  Vec3 head{0};
  Vec3 chest{0};
  Vec3 hips{0};
  Vec3 hipsOffset{0};
  Expression face;
  float talking = 0;      ///< Above a half, the mouth moves.
  float glancing = 0;     ///< How freely the head and eyes wander.
  float toPartner = 0;    ///< 1 faces the partner.
  float kissing = 0;      ///< 1 has the lips on the partner's.
  float flourishing = 0;  ///< What is carried is waved about. Set by Gesture, for arms that stay wide throughout.
  /// Of a stance: keeps the hips and legs from the gesture. Of a gesture: takes them whatever the stance.
  float ownsLegs = 0;
  float seated = 0;
  float striding = 0;  ///< The legs step as the figure travels.
  /// Carries the whole figure over the floor, in metres, along its own axes: a dancer's side step.
  Vec3 travel{0};
  /// Turns the whole figure about its feet, in degrees: a dancer's twirl. Let a turn end at 0 or 360.
  float spin = 0;

  Pose Left(const Arm& arm) const;
  Pose Right(const Arm& arm) const;
  Pose Both(const Arm& arm) const { return Left(arm).Right(arm); }
  Pose Head(float pitch, float yaw = 0, float roll = 0) const;
  Pose Chest(float pitch, float yaw = 0, float roll = 0) const;
  Pose Hips(Vec3 offset, Vec3 angles = {}) const;
  Pose Feet(Foot left, Foot right) const;
  Pose Feet(Foot both) const { return Feet(both, both); }
  /// Off the ground by `height`, with the feet drawn up a little.
  Pose Airborne(float height) const;
  Pose Looking(const Expression& expression) const;
  Pose Talking() const { return With(&Pose::talking, 1); }
  Pose OwningLegs() const { return With(&Pose::ownsLegs, 1); }
  Pose With(float Pose::*number, float value) const;
  /// Left for right.
  Pose Mirrored() const;
};

Arm Mix(const Arm& from, const Arm& to, float t);
Foot Mix(const Foot& from, const Foot& to, float t);
Pose Mix(const Pose& from, const Pose& to, float t);

}  // namespace vow
