#pragma once

#include "game/core/shapes/Staging.h"

namespace vow {

/// The poor man's arrival: two choices in turn, then the card scratch or a failed day. The hall never judges him.
class PoorMan_CoupleEvent : public Behaviour {
 public:
  /// His replies, in seconds, numbered as their bubbles; the opening stays `talkTimer`.
  static constexpr float kTalk2Seconds = 3.5f, kTalk3Seconds = 3.5f, kTalk4Seconds = 3;

  Ref<Object> talkBubble1;               ///< His opening.
  Ref<Object> talkBubble2;               ///< When asked about his money.
  Ref<Object> talkBubble3, talkBubble4;  ///< When humiliated.
  Ref<Animator> manAnim;
  Ref<Object> option1, option2;
  Ref<Object> miniGame;  ///< Hidden; carries the PoorMan.
  float talkTimer = 0;   ///< Seconds that the opening stays.

  // On option1.
  void AskMoneyBTN() { StartRoutine(Reply(/*humiliated=*/false)); }
  void HumiliateBTN() { StartRoutine(Reply(/*humiliated=*/true)); }
  // On option2.
  void AcceptBTN() { StartRoutine(Accept()); }
  void RejectBTN() { StartRoutine(Reject()); }

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartRoutine(Opening()); }
  Routine Opening();
  Routine Reply(bool humiliated);
  Routine Accept();
  Routine Reject();
};

}  // namespace vow
