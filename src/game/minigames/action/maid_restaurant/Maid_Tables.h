#pragma once

#include "engine/scene/Scene.h"
#include "game/minigames/action/maid_restaurant/Maid_Shared.h"

namespace vow {

class Image;
class NavAgent;
class SpriteRenderer;
class Maid_CoupleController;
class Maid_PlayerManager;
class Maid_PlayerMovement;
class Maid_TutorialController;

/// A table for two: its chairs, where its couple stands and sits, where plates go, its order icons and wait bar.
class Maid_TableController : public Behaviour {
 public:
  static constexpr float kShrinkSeconds = 1;

  Vec3 chairStartPos1{0}, chairStartPos2{0};  ///< Taken when it starts.
  Ref<Maid_CoupleController> coupleController;
  bool isFull = false;  ///< Its couple sits and can be served.
  Ref<Object> standTarget1, standTarget2;
  Ref<Object> sitTarget1, sitTarget2;
  Ref<Object> chairBackTarget1, chairBackTarget2;
  Ref<Object> chair1, chair2;
  Ref<Object> platePlace1, platePlace2;
  Ref<Object> plate1, plate2;  ///< Empty while none is there.
  Ref<Object> cakeSprite, steakSprite;
  Ref<Image> mealCooldown;
  Ref<Object> money;  ///< The tip, hidden until a happy couple leaves.

  /// Shrinks away whatever plates the table holds, each slot emptied only if the shrunk plate is still its own, and
  /// the plates destroyed.
  void ClearPlates();
  /// Slides both chairs to `back` targets or to where they started.
  void SlideChairs(bool back, float seconds);

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
};

/// The couple of one table: walks in, sits, orders, waits, eats or sulks, leaves and comes back.
class Maid_CoupleController : public Behaviour {
 public:
  /// The sit-down, in seconds.
  static constexpr float kSitSeconds = 0.5f;
  /// The departure's steps, in seconds: 5.75 in all.
  static constexpr float kMoodSeconds = 1.5f, kPlatesSeconds = 1, kStandSeconds = 0.25f, kChairsSeconds = 1,
                         kStepOutSeconds = 1, kTurnOutSeconds = 1;
  static constexpr float kChairSlideSeconds = 0.5f;
  /// The vanishing and the coming back, in seconds.
  static constexpr float kShrinkSeconds = 0.25f, kShortestAway = 7;
  /// Metres: at the stand targets, and at the way out.
  static constexpr float kAtStand = 0.05f, kAtExit = 1;
  /// A right meal later than this before patience ends is too late, in seconds.
  static constexpr float kTooLate = 1;

  Ref<Maid_TableController> tableController;  ///< Taken from `table` when it starts.
  Ref<Maid_PlayerManager> playerManager;      ///< Found when it starts.
  bool canMove = false;
  bool goOut = false;
  bool isWaiting = false;
  bool isSteak = false, isCake = false;
  bool isPleased = false;
  bool isEating = false;
  Ref<Object> table;
  Ref<Object> male, female;
  Ref<NavAgent> maleAgent, femaleAgent;
  Ref<Animator> maleAnim, femaleAnim;
  Ref<Object> maleUnhappy, femaleUnhappy, maleHappy, femaleHappy;  ///< Effects that play when shown.
  Ref<Object> outTarget;
  float spawnTime = 14;  ///< Seconds: the longest wait before coming back.
  float waitTime = 0;
  float eatTime = 4;
  int randomOrderIndex = 0;  ///< 0 cake, 1 steak.
  float maxWaitTime = 25;
  float maxEatTime = 0;  ///< `eatTime` as the scene set it.

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Wait();
  Routine SitDown();
  Routine Depart();
  Routine Reset();
  void SetAgents(bool on);

  Ref<Maid_TutorialController> tutorial_;
  bool frozen_ = false;
};

/// The service zone in front of a table: the maid serves by standing still in it with a plate in each hand.
class Maid_Table : public Behaviour, public Maid_IInteractable {
 public:
  static constexpr float kPlaceSeconds = 0.5f, kDoneSeconds = 1;
  static constexpr Color kInsideColor{0, 1, 0, 1};

  Ref<Maid_References> references;  ///< Found when it starts.
  Ref<Object> player;               ///< Tagged "Player".
  Ref<Maid_TableController> table;  ///< From its parents up.
  Ref<SpriteRenderer> indicator;
  bool isInside = false;

  void StartInteract() override;
  void EndInteract() override;
  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine Serve();

  Ref<Maid_PlayerManager> manager_;
  Ref<Maid_PlayerMovement> movement_;
};

/// A tip on a table, picked up as the maid walks into it: an effect only.
class Maid_Money : public Behaviour, public Maid_IInteractable {
 public:
  Template moneyVFX;  ///< Destroys itself when it is over.

  void StartInteract() override;
  void EndInteract() override {}
  void CheckWiring(Wiring& wiring) const override;
};

/// Opens both leaves of the door for whoever of the guests walks into its trigger.
class Maid_DoorController : public Behaviour {
 public:
  Ref<Animator> door1, door2;

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace vow
