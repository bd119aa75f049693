#pragma once

#include <array>

#include "engine/scene/Behaviour.h"

namespace vow {

class AudioSource;
class CoupleController;
class HapticSource;

/// The witch's sphere reads two couples' stars in turn, and the player approves or refuses each. Two wrong verdicts
/// fail; otherwise the day is won once the second couple has gone. Build it disabled beside a HapticSource (or shown
/// later): it starts the queue by itself a second after it starts, and a second start does nothing.
class HoroscopeCoupleController : public Behaviour {
 public:
  /// Seconds: the walk up, the stride in it, and the sphere readying after.
  static constexpr float kMoveSeconds = 1, kStrideSeconds = 0.7f, kReadySeconds = 1;
  /// Seconds: the sphere's full turn, the reading shown into it, and the verdict buttons after the reading.
  static constexpr float kSpinSeconds = 2, kReadingAfter = 0.5f, kButtonsAfter = 1.5f;
  /// Seconds of each leave sequence before the couple is sent off.
  static constexpr float kKissSeconds = 4.5f, kHappySeconds = 2, kCrySeconds = 2.5f;
  /// Wrong verdicts that fail the day.
  static constexpr int kWrongToFail = 2;

  std::array<Ref<CoupleController>, 2> couples;  ///< In the order they are judged.
  std::array<Ref<Object>, 2> couplesTransform;   ///< The judging spot in front of the sphere, and the waiting spot.
  Ref<Object> sphereRotate;                      ///< Turns; a collider under it is tagged "Trigger".
  std::array<Ref<Object>, 2> sphereUI;           ///< Each couple's reading.
  Ref<Object> judgementUI;                       ///< Approve and Reject.
  Ref<Object> runnerPart;               ///< Hidden at the start, where the judging is a stop on a walk. Optional.
  Ref<Object> tutorial;                 ///< Points at the sphere while it waits.
  std::array<bool, 2> coupleApprove{};  ///< Whether approving each couple is right.
  Ref<AudioSource> source;              ///< The sphere's sound.
  Ref<HapticSource> hapticSource;       ///< Taken from the same object when it starts.

  int coupleNum = 0;   ///< The couple being judged; 2 once both have gone.
  int falseCount = 0;  ///< Wrong verdicts so far.
  bool sphereSelectable = false;

  /// The queue's step for the couple whose turn it is: walks them up, or ends the day after the second. Once per
  /// couple, whoever calls it.
  void MoveCouple();
  void MoveCoupleWithDelay(float delay) { Invoke(&HoroscopeCoupleController::MoveCouple, delay); }
  void Approve() { Judge(true); }
  void Reject() { Judge(false); }

  void TruePoint() { StartRoutine(TrueEffect()); }
  void FalsePoint() { StartRoutine(FalseEffect()); }
  void KissCouple() { StartRoutine(Kiss()); }
  void CryCouple() { StartRoutine(Cry()); }
  void HappyCouple() { StartRoutine(Happy()); }

  Routine ReadySphere();
  Routine SphereRoutine();
  Routine TrueEffect();
  Routine FalseEffect();
  Routine Kiss();
  Routine Happy();
  Routine Cry();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Judge(bool approved);
  void NextCouple();

  int movedFor_ = -1;     ///< The couple whose queue step has begun.
  int judged_ = -1;       ///< The couple who had their verdict.
  bool reading_ = false;  ///< The buttons are up for the couple at the sphere.
};

}  // namespace vow
