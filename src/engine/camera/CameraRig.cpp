/*
 * Places the main camera by mixing a stack of layers, oldest first, and then adds the shake. Step
 * pushes a layer when the live camera changes, Blend ages and mixes the layers, and Jolt turns the
 * result. With no live camera the shot stays as it was and only the shake goes on.
 */
#include "engine/camera/CameraRig.h"

#include "engine/camera/CameraDirector.h"
#include "engine/render/Camera.h"

namespace vow {
namespace {

constexpr float kShakeDegrees = 0.7f;  ///< At strength 1; it grows with the root of the strength.
constexpr float kShakeDecay = 9;       ///< Per second.
constexpr float kStillDegrees = 0.01f;
constexpr Vec3 kShakeHertz{11, 8.3f, 6.1f};
constexpr Vec3 kShakeShares{1, 0.5f, 0.5f};
constexpr float kLongAgo = 1e6f;  ///< Seconds in which any lag is made up.

/// Blends pitch, heading and roll apart, which keeps the horizon level between two level shots.
Quat TurnLevel(Quat from, Quat to, float weight) {
  if (weight >= 1) return to;
  Vec3 angles = ToEuler(from);
  const Vec3 goal = ToEuler(to);
  // From 350 to 10 at half weight gives 350 + 20 * 0.5 = 360, not the 180 of a plain average.
  for (int axis = 0; axis < 3; ++axis) angles[axis] += DeltaAngle(angles[axis], goal[axis]) * weight;
  return FromEuler(angles);
}

}  // namespace

void CameraRig::Shake(float strength) {
  TheEngine().Get<CameraDirector>();
  // A shake under way keeps its age, so that the sway runs on without a jump.
  if (shakeDegrees_ == 0) shakeAge_ = 0;
  // Shakes don't add up; the stronger one wins. Strength 4 gives 0.7 * 2 = 1.4 degrees.
  shakeDegrees_ = std::max(shakeDegrees_, kShakeDegrees * std::sqrt(std::abs(strength)));
}

void CameraRig::Step(VirtualCamera* live, float seconds) {
  Object& object = GetObject();
  if (live && (layers_.empty() || layers_.back().camera.Get() != live)) GoLive(*live);
  if (live) {
    const Shot shot = Blend(seconds);
    object.SetPosition(shot.position);
    object.SetRotation(shot.rotation);
    object.Get<Camera>().fieldOfView = shot.fieldOfView;
    // SetRotation has just overwritten the old shake, so Jolt must find none to take off.
    jolt_ = Quat(1, 0, 0, 0);
    // A step of 0 seconds doesn't count, so after a scene's first picture the camera can still
    // cut.
    running_ = running_ || seconds > 0;
  }
  if (shakeDegrees_ > 0) Jolt(seconds);
}

void CameraRig::GoLive(VirtualCamera& camera) {
  const bool inView = std::ranges::any_of(layers_, [&](const Layer& layer) { return layer.camera.Get() == &camera; });
  // A camera in no layer has not been tracked lately and must catch up before it is seen. One
  // still fading keeps its lag, or it would jump in view.
  if (!inView) camera.Track(kLongAgo);
  const float duration = running_ ? camera.blendIn.value_or(defaultBlendTime) : 0;
  layers_.push_back({.camera = camera, .secondsLeft = duration, .duration = duration});
}

CameraRig::Shot CameraRig::Blend(float seconds) {
  for (Layer& layer : layers_) layer.secondsLeft -= seconds;
  // Finds the newest layer that has fully faded in; it hides those before it, which go. There must
  // be one, as `std::prev` relies on it: the first layer comes in with no blend because `running_`
  // is still false, and each erase leaves a finished layer at the bottom.
  const auto done =
      std::find_if(layers_.rbegin(), layers_.rend(), [](const Layer& layer) { return layer.secondsLeft <= 0; });
  layers_.erase(layers_.begin(), std::prev(done.base()));

  Shot mix;
  for (auto layer = layers_.begin(); layer != layers_.end(); ++layer) {
    if (VirtualCamera* camera = layer->camera.Get()) {
      // A camera that went live again during a blend has two layers, but may be moved only once a
      // step.
      if (std::ranges::find(layers_, layer->camera, &Layer::camera) == layer) camera->Track(seconds);
      layer->shot = {camera->GetObject().Position(), camera->GetObject().Rotation(), camera->fieldOfView};
    }
    const Shot& shot = layer->shot;
    // With 0.5 of 2 seconds left, t is 0.75 and the weight about 0.84. The bottom layer has weight
    // 1, so the empty starting `mix` never shows.
    const float weight = layer->secondsLeft > 0 ? SmoothStep(layer->duration, 0, layer->secondsLeft) : 1;
    mix = {Lerp(mix.position, shot.position, weight), TurnLevel(mix.rotation, shot.rotation, weight),
           Lerp(mix.fieldOfView, shot.fieldOfView, weight)};
  }
  return mix;
}

void CameraRig::Jolt(float seconds) {
  shakeAge_ += seconds;
  shakeDegrees_ *= std::exp(-kShakeDecay * seconds);
  // Ends the decay, which would never reach 0 by itself. The jolt below is then no turn, so this
  // last pass just removes the previous one.
  if (shakeDegrees_ < kStillDegrees) shakeDegrees_ = 0;
  const Quat jolt = FromEuler(glm::sin(kShakeHertz * kTau * shakeAge_) * kShakeShares * shakeDegrees_);
  Object& object = GetObject();
  // Takes off the last jolt before adding the new one; otherwise shakes would pile up while no
  // virtual camera sets the rotation.
  object.SetLocalRotation(glm::normalize(object.LocalRotation() * glm::inverse(jolt_) * jolt));
  jolt_ = jolt;
}

CameraRig& RigOf(Camera& camera) {
  auto* rig = camera.GetObject().TryGet<CameraRig>();
  return rig ? *rig : camera.GetObject().Add<CameraRig>();
}

CameraRig& TheCameraRig() { return RigOf(Camera::Main()); }

}  // namespace vow
