#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "game/core/shapes/IntroOnce.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class Animator;
class AudioSource;
class CameraController;
class HapticSource;
class Rigidbody;

/// Love arrows: a cupid hands over his bow, and arrows shot into a crowd make the first two struck fall for each
/// other. Aim with the stick, hold to draw, let go to shoot. Build it beside a HapticSource.
class LoveArrowControl : public Behaviour {
 public:
  static constexpr float kWalkSeconds = 3;
  static constexpr float kTalk1Seconds = 5, kTalk2Seconds = 5;
  static constexpr float kFadeSeconds = 2.5f;
  static constexpr float kCooldownSeconds = 1;  ///< Between two arrows.
  static constexpr float kPairWalkSeconds = 1.5f, kWinPanelSeconds = 2;

  static inline Ref<LoveArrowControl> instance;

  // The intro
  Ref<Object> man, walkPose;
  Ref<Animator> manAnim;
  Ref<Object> talkBubble, talkBubble2;
  Ref<AudioSource> source;
  AudioClip clip1, clip2;
  Ref<Object> arrowSend, arrowSendPose;  ///< The bow that he hands over, and where it flies to.
  Ref<Object> weddingSaloon;

  // The bow
  Ref<Object> minigame, minigameCam;
  Ref<Object> floatingJoystick, aim, tutorial;
  Ref<CameraController> control;
  Ref<Animator> bowAnim;       ///< Bools "Pull" and "Throw".
  Ref<Object> arrow;           ///< The bow before the camera.
  Ref<Object> startTransform;  ///< Where a drawn arrow sits; its right axis is the way it flies.
  Template arrowTemplate;      ///< An arrow, with a body, an audio source and an Arrow.
  Ref<AudioSource> arrowShootSFX;
  Ref<HapticSource> hapticSource;
  /// Newton seconds: 10 sends an arrow of 0.1 kg off at 100 m/s. The spin only keeps it turning about its shaft.
  float shootForce = 10, rotationForce = 0.001f;

  // The pair
  Ref<Object> camPos;
  Ref<Object> rightPose, leftPose;
  Objects loveChars;  ///< Those struck, in order.
  Ref<Object> closestToRightPose, closestToLeftPose;

  bool minigameOpen = false;
  Ref<Object> newArrow;
  bool shoot = false, cd = false;

  void StartAndWalk() { intro_.Start(*this, &LoveArrowControl::ManStartAndWalk); }
  void HelpHim();
  void FindClosestObjects();
  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { instance = this; }
  void OnUpdate() override;
  Routine ManStartAndWalk();
  Routine MinigameOpen();
  Routine ShootArrow();
  Routine CharsMove();
  void Launch();

  IntroOnce intro_;
  bool pressCounts_ = false;
};

}  // namespace vow
