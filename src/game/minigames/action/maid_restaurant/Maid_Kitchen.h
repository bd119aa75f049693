#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "game/minigames/action/maid_restaurant/Maid_Shared.h"

namespace vow {

class SpriteRenderer;
class Maid_PlayerManager;
class Maid_PlayerMovement;
class Maid_TutorialController;
class CharacterController;

/// A meal station on the counter, with its pair of plates. The maid takes the pair by standing still in its zone with
/// empty hands.
class Maid_Meal : public Behaviour, public Maid_IInteractable {
 public:
  /// The pick-up's steps, in seconds: drawn to the station, the plates fly up, they settle in her hands.
  static constexpr float kDrawSeconds = 0.5f, kFlySeconds = 0.5f, kSettleSeconds = 0.5f;
  static constexpr Color kInsideColor{1, 0.92156863f, 0.015686275f, 1};

  Ref<Maid_References> references;  ///< Found when it starts.
  Ref<Object> player;               ///< The maid, tagged "Player"; found when it starts.
  Ref<Object> spawnPos;
  Ref<Object> plate1, plate2;
  Ref<SpriteRenderer> indicator;
  bool isCake = false, isSteak = false;
  bool isInside = false;

  bool IsFull() const { return plate1 && plate2; }

  void StartInteract() override;
  void EndInteract() override;
  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine PickUp();

  Ref<Maid_PlayerManager> manager_;
  Ref<Maid_PlayerMovement> movement_;
};

/// The chef: refills an empty station from the counter, and otherwise strolls between his patrol points.
class Maid_ChefController : public Behaviour {
 public:
  static constexpr float kSpeed = 2;  ///< Metres a second.
  static constexpr float kReach = 0.1f;
  /// A patrol leg: a pause, then a walk to a new point for the rest of it.
  static constexpr float kPauseSeconds = 1, kLegSeconds = 10;
  static constexpr float kTurnDegreesPerSecond = 540;

  Ref<Animator> anim;
  SharedClips fullHandanim, normalanim;
  Ref<Maid_Meal> maid_Meal1, maid_Meal2;  ///< Steak, then cake.
  Template cake, steak;
  Ref<Object> hand1, hand2;
  std::vector<Ref<Object>> patrollingTargets;
  Ref<Object> plateDropTarget;
  bool patrolReady = false;  ///< A new patrol leg may start.
  bool isPlateEmpty = false;
  Vec3 targetPos{0};

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine Patrol();
  void Refill(Maid_Meal& meal, const Template& plate);

  Ref<Maid_TutorialController> tutorial_;
  RoutineHandle patrol_;
};

}  // namespace vow
