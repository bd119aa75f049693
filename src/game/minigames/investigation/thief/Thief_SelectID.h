#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace vow {

class Collider;
class Thief_SelectID;

/// The slot that the suspects' cards are dropped in: the object named "Cube". It takes one card.
class Thief_CardSlot : public Behaviour {
 public:
  static constexpr const char* kName = "Cube";

  Ref<Thief_SelectID> holder;  ///< The card that went in first.
  Ref<Object> stickCardPos;    ///< Where it sits.

  void CheckWiring(Wiring& wiring) const override;
};

/// A suspect's card, dragged by a finger: released anywhere but the slot, it glides back; dropped in the slot, it
/// names the thief, and ends the robbery a second later. A card that comes to a slot already taken glides back.
class Thief_SelectID : public Behaviour {
 public:
  // In seconds.
  static constexpr float kFollowRate = 10;
  static constexpr float kBack = 0.25f, kIntoSlot = 0.5f;
  static constexpr float kBeforeVerdict = 1;
  static constexpr float kFadeSeconds = 2.5f, kFadeCovered = 0.5f;
  static constexpr float kWinDelay = 3.5f, kFailDelay = 1;
  static constexpr float kEndingSeconds = 3.5f;  ///< The ending's cut-scene in direct play, before it ends.

  Vec3 initPos{0};                          ///< Where it lay, in the world.
  Vec3 offset{0};                           ///< From the pointer's point to the card, at the press.
  std::vector<Ref<Collider>> fingerPrints;  ///< Of all the cards.
  Ref<Object> timeLine;                     ///< The ending.
  Ref<Object> cameras;                      ///< The stage's, hidden for the ending.
  bool isCorrect = false;                   ///< The thief's.
  bool done = false;                        ///< In the slot.

  Routine SelectFingerPrint();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { initPos = GetObject().Position(); }
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void OnTriggerEnter(Collider& other) override;
  void GlideBack();
};

}  // namespace vow
