#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"

namespace vow {

class Animator;
class HapticSource;
class PathFollower;

/// Following a cheating pair: holding walks the heroine along the path and turns the suspicion needle toward
/// danger, letting go stops her and turns it back. Past its limit the pair sees her and the day fails; at the path's
/// end the photo button wins it. Build it disabled beside a looping HapticSource: enabling it begins the sneak.
class CheaterBusterController : public Behaviour {
 public:
  /// Metres a second along the path while held.
  static constexpr float kWalkSpeed = 1.5f;
  /// Degrees a second the needle turns: toward danger while walking, back while standing still.
  static constexpr float kDangerRate = -35, kCalmRate = 60;
  /// Limits on the needle's state, the z of its world rotation: sin of half its angle.
  static constexpr float kWalkTurnsAbove = -0.65f, kCalmTurnsBelow = 0.6f;
  static constexpr float kWarningOffAbove = -0.3f, kWarningOnBelow = 0, kSeenBelow = -0.6f;
  /// Metres from the end at which she has caught them.
  static constexpr float kFinishDistance = 0.4f;
  /// Seconds: on the pair, then following; the photo view after the pair caught, the button after; the flash.
  static constexpr float kSeeSeconds = 2, kFollowSeconds = 2, kBustedSeconds = 2, kPhotoSeconds = 1,
                         kFlashSeconds = 1.5f;

  Ref<Object> rotatePoint;  ///< The needle.
  Ref<Object> mainCharPose, finishPose;
  Ref<PathFollower> pathFollower;
  Ref<Animator> charAnim, femaleAnim, boyAnim;
  Ref<Object> seeCam, followCam, bustedCam, photoCam;
  Ref<Object> limitPanel, tutorial, becarefulUI, cameraUI, photoEffect;
  Ref<HapticSource> hapticSource;  ///< Taken from the same object when it starts.

  bool release = false;    ///< Let go since the last walk: only then the needle turns back.
  bool gameStart = false;  ///< The sneak reads the pointer and tests the needle and the end.

  void PhotoPress();
  /// Wins, for a scene that binds it in place of the photo.
  void Finish();

  void Walk();
  void RotateThePoint();
  void Release();
  void RotateThePointZero();
  void FailCalculate();
  void FinishPath();

  Routine SneakStart();
  Routine FinishRoutine();
  Routine Photo();

  /// The needle's state.
  float Needle() const;

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Warn(bool warned);

  bool warned_ = false;
  Once photographed_;
};

}  // namespace vow
