#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace vow {

class Animator;
class OrbitCamera;

/// The shave, seen close up: after the arrival view the shaver comes out, the player shaves upward and turns the
/// camera round his head, and when little of the beard is left he thanks her and the walk is given back.
class GroomShave_GameFlow : public Behaviour {
 public:
  static constexpr float kArrivalSeconds = 1, kShaverHiddenSeconds = 2, kPraiseShrinkSeconds = 1;
  static constexpr float kThanksSeconds = 1.5f, kHandBackSeconds = 3;
  /// Pieces that may be left when it is done.
  static constexpr int kPiecesLeft = 10;

  std::vector<Ref<Object>> beards;      ///< Not yet cut; each has a trigger collider.
  std::vector<Ref<Object>> realBeards;  ///< Hidden when it is done.
  Ref<Object> startCam, beardCam, endCam, thanksCam;
  Ref<OrbitCamera> beardCamCine;
  Ref<Object> shaveMachine;
  Ref<Animator> playerAnim;  ///< His: "Happy".
  Ref<Object> skipBTN;       ///< Not in direct play.
  Ref<Object> shaveBeardTXT, thanksTXT, perfectTXT;
  Ref<Object> beardTutorial, camTutorial;

  float camStartRotateSpeed = 0;

  /// Degrees a second that the close-up may turn round him; 0 holds it still.
  void SetOrbitSpeed(float speed);
  /// Whether it is one of the beard's pieces, cut or not.
  bool IsBeardPiece(const Object& object) const;
  /// Leaves the beard as it is.
  void Skip();

 private:
  void CheckWiring(Wiring& wiring) const override;
  void OnStart() override;
  void OnUpdate() override;
  void OnStartGame();
  Routine ControlShaveMachine(bool canOpen, float time);
  Routine CloseBeard();

  std::vector<Ref<Object>> pieces_;
  float dragRate_ = 0;  ///< The close-up's degrees for each screen unit, while it may turn.
  bool checkBeard_ = false;
  bool isBeardTutPlayed_ = false;
};

}  // namespace vow
