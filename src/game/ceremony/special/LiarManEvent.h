#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class Animator;

/// The arrival of the liar's couple: entrance lines, then two choices in turn. Accepting either ends the day.
class LiarManEvent : public Behaviour {
 public:
  /// Each answer to a choice, in seconds.
  static constexpr float kReplySeconds = 3.5f;

  Objects enteranceTalkBaloons;      ///< In speaking order.
  std::vector<Ref<Animator>> anims;  ///< The speaker of each. The second also speaks every reply.
  float talkTimer = 0;               ///< Seconds that each entrance line stays.
  Ref<Object> accept1Bubble, reject1Bubble, accept2Bubble, reject2Bubble;
  Ref<Object> chooseUi1, chooseUi2;
  Ref<Object> skipLevel;  ///< Shown after the second refusal; it must offer a way on.

  void Accept1();
  void Reject1();
  void Accept2();
  void Reject2();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartRoutine(EntranceTalk()); }
  Routine EntranceTalk();
  Routine Reply(Ref<Object> panel, Ref<Object> bubble, Action then);
};

}  // namespace vow
