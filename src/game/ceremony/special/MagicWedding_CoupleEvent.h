#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"

namespace vow {

class Animator;

/// The bewitched couple: the bride tells of the spell and asks for a potion. Yes opens the potion, which ends the
/// day; a second no leaves them in tears and offers the day's skip. The hall never judges them.
class MagicWedding_CoupleEvent : public Behaviour {
 public:
  static constexpr float kOpeningSeconds = 2, kPauseSeconds = 1, kAnswerSeconds = 0.3f;

  Ref<Animator> womanAnim, manAnim;
  Ref<Object> womanTalk1, womanTalk2, womanTalk3;
  Ref<Object> options1, options2;
  Ref<Object> miniGame;     ///< The potion's root, beside the hall's.
  Ref<Object> weddingPart;  ///< The hall's root.
  Ref<Object> crySounds;
  Ref<Object> skipMinigame;  ///< Offers the day's paid skip.
  float talkTimer = 0;       ///< Seconds that each of her lines stays.

  void Accept() {
    if (answered_.Take()) StartRoutine(AcceptRoutine());
  }
  void Reject1() { StartRoutine(Reject1Routine()); }
  void Reject2() {
    if (answered_.Take()) StartRoutine(Reject2Routine());
  }

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartRoutine(Opening()); }
  Routine Opening();
  Routine AcceptRoutine();
  Routine Reject1Routine();
  Routine Reject2Routine();

  Once answered_;  ///< For good: the potion, or the tears.
};

}  // namespace vow
