#pragma once

#include "content/kit/animals/PetClips.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace vow {

/// Poses a dog or a cat as its animator says; see PetClips for the names. In "Walk" and "Run" the legs keep pace with
/// however fast the object is really carried, and rest when it stops.
class Pet : public Component {
 public:
  /// Builds the joints and the look under `root`.
  Pet(Object& root, const Breed& breed);

  Ref<Animator> animator;
  /// Metres a second added to the real speed, for a pet that trots on the spot.
  float treadmillSpeed = 0;

  Object& Joint(int index) const { return *joints_[index]; }

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  void MeasurePace();
  void Apply(const PetPose& pose);
  void ShowFace(const PetPose& pose);

  PetMoment moment_;
  std::array<Object*, pet_joint::kCount> joints_{};
  Ref<MeshRenderer> renderer_;
  std::array<Overlay, 3> eyes_;
  std::array<Overlay, 3> mouths_;
  float earSwing_;  ///< Degrees that an ear turns for each of PetPose::earLift.
  Vec3 lastPosition_{0};
  float speed_ = 0;
};

/// About 0.75 m tall, facing +z, and tagged "Dog" or "Cat".
Pet& BuildPet(Object& parent, const Breed& breed, Vec3 position = {}, float yaw = 0);

}  // namespace vow
