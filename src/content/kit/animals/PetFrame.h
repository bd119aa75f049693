#pragma once

#include "content/kit/animals/Breed.h"

namespace vow {

/// Legs and paws come in the order front left, front right, hind left, hind right.
namespace pet_joint {
enum : int {
  kBody,
  kHead,
  kLeftEar,
  kRightEar,
  kTail,
  kTailTip,
  kFirstLeg,
  kFirstPaw = kFirstLeg + 4,
  kCount = kFirstPaw + 4
};
}  // namespace pet_joint

inline constexpr int kPetLegs = 4;

/// Where the joints of a standing pet are. It faces +z, with its origin on the ground.
struct PetFrame {
  static constexpr float kRumpRadius = 0.115f;
  static constexpr float kAnkle = 0.035f;

  float height = 0;
  float length = 0;

  static PetFrame Of(const Breed& breed) { return {breed.height, breed.length}; }
  static float Side(int leg) { return leg % 2 == 0 ? -1 : 1; }
  static bool IsFront(int leg) { return leg < 2; }

  Vec3 Body() const { return {0, height, 0}; }
  Vec3 Chest() const { return {0, height, length / 2}; }
  Vec3 Rump() const { return {0, height, -length / 2}; }
  Vec3 Neck() const { return Chest() + Vec3(0, 0.07f, 0.02f); }
  /// Its middle.
  Vec3 Head() const { return Neck() + Vec3(0, 0.175f, 0.04f); }
  Vec3 Ear(float side) const { return Head() + Vec3(side * 0.125f, 0.115f, -0.015f); }
  Vec3 Tail() const { return Rump() + Vec3(0, 0.05f, -0.085f); }
  Vec3 TailTip() const { return Tail() + Vec3(0, 0.08f, -0.06f); }
  Vec3 Hip(int leg) const {
    return (IsFront(leg) ? Chest() : Rump()) + Vec3(Side(leg) * 0.068f, -0.03f, IsFront(leg) ? 0.025f : -0.02f);
  }
  Vec3 Paw(int leg) const { return {Hip(leg).x, kAnkle, Hip(leg).z}; }
};

}  // namespace vow
