#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace vow {

class AudioSource;
class Collider;
class Thief_TutorialController;

/// A print card of the second robbery: a tap puts it under the microscope, which says whether it matches the print
/// found. The thief's card ends the day; another goes back, and any card can be tried again.
class Thief_FingerprintController : public Behaviour {
 public:
  // In seconds, and degrees.
  static constexpr float kJumpPower = 0.25f, kJumpSeconds = 1;
  static constexpr float kHeadTilt = 60, kHeadSeconds = 1;
  static constexpr float kLooking = 1.5f;  ///< From the tap to the sign.
  static constexpr float kSignPunch = 1, kSignSeconds = 1.5f;
  static constexpr float kBeforeFade = 2, kBack = 1;
  static constexpr float kFadeSeconds = 2.5f, kFadeCovered = 0.5f;
  static constexpr float kWinDelay = 3.5f;

  Ref<Thief_TutorialController> tutorialController;  ///< Found at the start.
  Vec3 startPos{0};                                  ///< Local, at the start.
  std::vector<Ref<Collider>> fingerPrints;           ///< Of all the cards.
  Ref<Object> target;                                ///< Under the microscope; a sibling of the cards.
  Ref<Object> microscobeHead;
  Ref<Object> matchTXT, notMatchTXT;  ///< Resting at scale 0.
  Ref<Object> timeLine;               ///< The ending.
  Ref<Object> cameras;                ///< The stage's, hidden for the ending.
  bool isCorrect = false;
  Ref<AudioSource> source;  ///< As the card is chosen.

  Routine SelectFingerPrint();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnPress() override;
};

}  // namespace vow
