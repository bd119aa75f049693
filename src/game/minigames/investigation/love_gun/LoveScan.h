#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"

namespace vow {

class Animator;
class LoveGunTrigger;
class XRayController;

/// The love scan: a man who cannot choose between two women steps aside, the player reads both with the love gun,
/// and then picks one for him. The left woman is the right choice. A level that has the scan derives from this, and
/// its buttons call `OpenMinigame`, `SelectLeft` and `SelectRight`.
class LoveScan : public Behaviour {
 public:
  // The two women's ways out of the choice, which the ways through them check.
  static constexpr float kKissSeconds = 4.2f;
  static constexpr float kHeartbreakSeconds = 3.5f;

  Ref<Object> man, woman, woman2;  ///< Woman is on the left.
  Ref<Animator> manAnim, womanAnim, woman2Anim;
  Ref<Object> rightTransform;         ///< Where the man waits during the scan, and where the pair leaves.
  Ref<Object> leftTransform;          ///< Whose rotation the man takes at the choice.
  Ref<Object> openMinigameUI;         ///< Opens the scan.
  Ref<XRayController> gunController;  ///< Disabled until the scan.
  Ref<LoveGunTrigger> beam;
  Ref<Object> loveGun;              ///< Hidden until the scan, and again before the choice.
  Ref<Object> gun, gunDefaultPose;  ///< What the lens moves, and where it goes back to.
  Ref<Object> woman1BackPose, woman2BackPose, woman1Xray, woman2Xray;
  Ref<Object> selectWomanCam, selectWomanUI;
  Ref<Object> camCouple;  ///< On the outcome.
  Ref<Object> chooseWomanPose, manBackPose, exitPose;

  void OpenMinigame();
  void SelectLeft();
  void SelectRight();

  Routine LoveGunMinigame();
  Routine SelectWoman();
  Routine SelectLeftWoman();
  Routine SelectRightWoman();

  void CheckWiring(Wiring& wiring) const override;

 protected:
  void OnUpdate() override;
  /// The man and both women walk in as one, carried by `carrier`, and stand a second.
  Routine TrioWalkIn(Object& carrier, Vec3 to);

 private:
  /// The first two steps of either outcome, with the chosen and the other woman.
  Routine Choose(Object& chosen, Animator& chosenAnim, Object& other, Animator& otherAnim);
  void LeaveTogether(Object& chosen, Animator& chosenAnim);

  Once opened_, chosen_;
};

}  // namespace vow
