/*
 * Turns a breed into a jointed animal and poses it procedurally. Each late update first measures
 * how fast the object was carried, then asks every playing PetClip for a pose, blends the results,
 * and writes them to the joints and the face overlays. `moment_` is the shared state: this class
 * keeps its age, stride and cycle up to date, and the pose functions read them.
 */
#include "content/kit/animals/Pet.h"

#include "content/kit/animals/PetShape.h"
#include "content/kit/modelling/Modelling.h"
#include "engine/scene/Engine.h"

namespace vow {
namespace {

using namespace pet_joint;

constexpr float kBlinkEvery = 3.3f;
constexpr float kBlinkSeconds = 0.12f;
constexpr float kTeleportSpeed = 30;
constexpr float kPaceResponse = 20;  ///< Per second.

}  // namespace

Pet::Pet(Object& root, const Breed& breed)
    : moment_{.frame = PetFrame::Of(breed), .species = breed.species},
      earSwing_(breed.ears == EarStyle::Pointed ? -0.4f : 1) {
  const PetFrame& frame = moment_.frame;
  // Frame places are given in the root's space, so they are converted into that of the parent
  // joint. A parent must be added before its children.
  const auto add = [&](int joint, std::string name, Object& parent, Vec3 place) {
    joints_[joint] = &parent.AddChild(std::move(name), parent.ToLocal(root.ToWorld(place)));
  };
  add(kBody, "Body", root, frame.Body());
  add(kHead, "Head", Joint(kBody), frame.Neck());
  add(kLeftEar, "Left ear", Joint(kHead), frame.Ear(-1));
  add(kRightEar, "Right ear", Joint(kHead), frame.Ear(1));
  add(kTail, "Tail", Joint(kBody), frame.Tail());
  add(kTailTip, "Tail tip", Joint(kTail), frame.TailTip());
  for (int leg = 0; leg < kPetLegs; ++leg) {
    add(kFirstLeg + leg, "Leg", root, frame.Hip(leg));
    add(kFirstPaw + leg, "Paw", root, frame.Paw(leg));
  }
  auto& skeleton = root.Add<Skeleton>();
  skeleton.Bind({joints_.begin(), joints_.end()});

  renderer_ = root.Add<MeshRenderer>(Model("pet " + breed.Key(), [breed] { return PetShape(breed); }),
                                     std::vector<Material>(2));
  renderer_->skeleton = skeleton;
  renderer_->materials[kPetFaceSlot].overlays[0] = PetFaceMarkings(breed);
  renderer_->materials[kPetCoatSlot].overlays[0] = PetCoatMarkings(breed);
  // The arrays are indexed by the enums' values, which is how ShowFace looks them up.
  for (int state = 0; state < 3; ++state) {
    eyes_[state] = AnimalEyes(AnimalEye(state), breed.iris, breed.bow);
    mouths_[state] = PetMouthOverlay(breed.species, PetMouth(state));
  }
  ShowFace({});
  animator = root.Add<Animator>(PetClips());
  // The start also skips the blink window at age zero. A name of seven letters, for instance,
  // gives 0.12 + 2 * 0.3 = 0.72.
  moment_.age = kBlinkSeconds + float(breed.name.size() % 5) * 0.3f;  // Out of step with other pets.
}

// Forgets any move made while disabled, which would otherwise count as one huge step.
void Pet::OnEnable() { lastPosition_ = GetObject().Position(); }

// Pace is measured first, because the poses read the stride and cycle it sets. Clips are blended
// in turn over a neutral pose, each with its own time, and those that are not PetClips are
// skipped. Blinking replaces open eyes alone, so happy ones stay as they are.
void Pet::OnLateUpdate() {
  MeasurePace();
  moment_.age += Time().delta;
  PetPose pose;
  for (const Animator::Playing& playing : animator->Mix(0)) {
    const auto* clip = dynamic_cast<const PetClip*>(playing.clip.get());
    if (!clip) continue;
    moment_.time = playing.time;
    pose.BlendToward(clip->pose(moment_), SmoothStep(0, 1, playing.weight));
  }
  if (pose.eyes == AnimalEye::Open && std::fmod(moment_.age, kBlinkEvery) < kBlinkSeconds) pose.eyes = AnimalEye::Shut;
  Apply(pose);
  ShowFace(pose);
}

void Pet::MeasurePace() {
  const Object& root = GetObject();
  // The stored position moves on before the early return and even when a jump is ignored below, so
  // a teleport upsets no later frame.
  const Vec3 moved = root.Position() - std::exchange(lastPosition_, root.Position());
  const float seconds = Time().delta;
  const float scale = root.Scale().z;
  if (seconds <= 0 || scale <= 0) return;
  // Height changes are left out, and dividing by the scale makes the speed relative to the pet's
  // size: at scale 2, moving 2 metres a second strides like 1.
  const float speed = glm::length(moved * Vec3(1, 0, 1)) / scale / seconds + treadmillSpeed;
  // At 60 frames a second this closes a third of the gap each frame. The clamp stops a long frame
  // from overshooting.
  if (speed < kTeleportSpeed) speed_ = Lerp(speed_, speed, Clamp01(kPaceResponse * seconds));
  moment_.stride = PetStride::At(speed_, moment_.frame);
  // The cycle is accumulated rather than worked out from the time, so a change of cadence alters
  // its rate without making the paws jump.
  moment_.cycle = glm::fract(moment_.cycle + moment_.stride.cadence * seconds);
}

void Pet::Apply(const PetPose& pose) {
  const PetFrame& frame = moment_.frame;
  const Quat body = FromEuler(pose.bodyTurn);
  Joint(kBody).SetLocalPosition(frame.Body() + pose.body);
  Joint(kBody).SetLocalRotation(body);
  // The neck stays upright on the chest, which keeps the collar out of it when the pet sits.
  Joint(kHead).SetLocalPosition(frame.Chest() - frame.Body() + glm::conjugate(body) * (frame.Neck() - frame.Chest()));
  // Head and tail hang under the body, so its turn is undone first. Their angles then count from
  // the upright pet, even when the body is pitched to sit.
  Joint(kHead).SetLocalRotation(glm::conjugate(body) * FromEuler(pose.headTurn));
  // Opposite signs mirror the ears. A lift of 10 turns pointed ears by 4 degrees and the others by
  // 10 the other way.
  Joint(kLeftEar).SetLocalEuler({0, 0, -pose.earLift * earSwing_});
  Joint(kRightEar).SetLocalEuler({0, 0, pose.earLift * earSwing_});
  Joint(kTail).SetLocalRotation(glm::conjugate(body) * FromEuler(pose.tailTurn));
  Joint(kTailTip).SetLocalEuler(pose.tailTipTurn);

  // A leg is one stubby bone that aims at its paw and stretches to reach it.
  for (int leg = 0; leg < kPetLegs; ++leg) {
    // Legs are children of the root, not of the body, so the body's shift and turn have to be
    // applied to the hip by hand.
    const Vec3 hip = frame.Body() + pose.body + body * (frame.Hip(leg) - frame.Body());
    const Vec3 paw = frame.Paw(leg) + pose.paws[leg];
    const Quat aim(-kUp, Direction(paw - hip));
    Object& bone = Joint(kFirstLeg + leg);
    bone.SetLocalPosition(hip);
    bone.SetLocalRotation(aim);
    // The stretch is the present distance over the resting one: a leg of 0.2 that must reach 0.25
    // is scaled by 1.25.
    bone.SetLocalScale({1, glm::distance(paw, hip) / glm::distance(frame.Paw(leg), frame.Hip(leg)), 1});
    Joint(kFirstPaw + leg).SetLocalPosition(paw);
    // A paw on the ground stays flat, and one raised by 0.06 or more follows the leg fully.
    Joint(kFirstPaw + leg).SetLocalRotation(glm::slerp(Quat(1, 0, 0, 0), aim, SmoothStep(0, 0.06f, pose.paws[leg].y)));
  }
}

// Overlay 0 holds the breed's markings and is left alone.
void Pet::ShowFace(const PetPose& pose) {
  auto& overlays = renderer_->materials[kPetFaceSlot].overlays;
  overlays[1] = eyes_[int(pose.eyes)];
  overlays[2] = mouths_[int(pose.mouth)];
}

Pet& BuildPet(Object& parent, const Breed& breed, Vec3 position, float yaw) {
  Object& root = parent.AddChild(breed.name, position, {0, yaw, 0});
  root.tag = breed.species == PetSpecies::Dog ? "Dog" : "Cat";
  AddBlobShadow(root, 0.2f + breed.length / 2);
  return root.Add<Pet>(root, breed);
}

}  // namespace vow
