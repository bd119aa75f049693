#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace vow {

class Animator;
class GroomShave_GameFlow;
class VirtualCamera;

/// The shaver, which rides with the close-up round his head: it follows the finger up and down, and cuts only while
/// the finger moves up.
class GroomShave_MachineController : public Behaviour {
 public:
  static constexpr float kOpenSeconds = 0.1f, kCloseSeconds = 0.2f, kZoomSeconds = 1;
  static constexpr float kShavingFieldOfView = 40, kRestingFieldOfView = 50;
  /// Degrees a second that the close-up turns while it cuts.
  static constexpr float kShavingOrbitSpeed = 5;
  static constexpr float kRestingTilt = 15;

  Ref<Object> cutter;        ///< The blade, out while it cuts.
  float slope = -20;         ///< Degrees of tilt while cutting.
  float minY = 0, maxY = 2;  ///< Metres, in the world.
  Ref<VirtualCamera> baerdCamCine;
  Ref<Animator> anim;  ///< The shaver's own: "Open" and "Close".
  bool isShaving = false;

  void StartShaving();
  void EndShaving();

 private:
  void CheckWiring(Wiring& wiring) const override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void CalculateMovement();
  void MouseController();

  Ref<GroomShave_GameFlow> gameFlow_;
  Vec3 startRot_{0};
  float offsetY_ = 0;
  Vec2 lastMousePosition_{0};
};

/// The blade: what it touches while cutting falls away, if it is a piece of the beard.
class GroomShave_Cutter : public Behaviour {
 public:
  Ref<GroomShave_MachineController> groomShave_MachineController;
  Ref<GroomShave_GameFlow> groomShave_GameFlow;
  Template cutVFX;  ///< Has an AudioSource.
  std::vector<AudioClip> cutSFXS;

 private:
  void CheckWiring(Wiring& wiring) const override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace vow
