#pragma once

#include <array>

#include "content/kit/animals/AnimalEyes.h"
#include "content/kit/animals/PetFrame.h"
#include "content/kit/animals/PetPaint.h"
#include "engine/animation/ClipSet.h"

namespace vow {

/// Places are offsets from standing, and angles are degrees, all in the pet's own space.
struct PetPose {
  Vec3 body{0};
  Vec3 bodyTurn{0};
  Vec3 headTurn{0};
  Vec3 tailTurn{0};
  Vec3 tailTipTurn{0};  ///< On top of the tail's.
  float earLift = 0;
  std::array<Vec3, kPetLegs> paws{};
  AnimalEye eyes = AnimalEye::Open;
  PetMouth mouth = PetMouth::Shut;

  void BlendToward(const PetPose& other, float weight);
};

/// How the legs keep up with the ground.
struct PetStride {
  float cadence = 0;  ///< Cycles a second.
  float sweep = 0;    ///< Metres that a paw moves back while it is down.
  float stance = 1;   ///< The share of a cycle for which it is.
  float vigour = 0;   ///< 0 at a standstill, rising to 1.

  static PetStride At(float speed, const PetFrame& frame);
};

/// What a pose is worked out from.
struct PetMoment {
  PetFrame frame;
  PetSpecies species = PetSpecies::Dog;
  float time = 0;   ///< Seconds into the clip.
  float age = 0;    ///< Seconds of life, for breathing and wagging that go on from clip to clip.
  float cycle = 0;  ///< Of the legs, 0 to 1.
  PetStride stride;
};

struct PetClip : Clip {
  PetPose (*pose)(const PetMoment&) = nullptr;
};

/// "Idle", "Walk", "Run", "Happy", and from a sitting position "Sit", "Talk", "Wave", "Choose", "Left" and "Right".
/// The last two point to that side of someone whom the pet faces.
SharedClips PetClips();

}  // namespace vow
