/*
 * Passes plates from the chef to two stations and on into the maid's hands. Maid_Meal checks each
 * frame for a maid who may take its pair, then moves the plates over in a timed routine and clears
 * its links to them. Maid_ChefController watches for such an empty link, breaks off his patrol,
 * walks to the drop point and makes new plates. The kind she carries is left in her manager, where
 * the tables read it.
 */
#include "game/minigames/action/maid_restaurant/Maid_Kitchen.h"

#include "engine/camera/Facing.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/minigames/action/maid_restaurant/Maid_Player.h"

namespace vow {

void Maid_Meal::OnStart() {
  references = Require<Maid_References>();
  const Maid_Parts maid = FindMaid();
  player = maid.player;
  manager_ = maid.manager;
  movement_ = maid.movement;
}

void Maid_Meal::OnUpdate() {
  if (manager_->isHandFull || !IsFull() || !isInside || !StandsStill(*movement_->characterController)) return;
  StartRoutine(PickUp());
}

Routine Maid_Meal::PickUp() {
  // These flags change before the first wait, so OnUpdate cannot start a second pick-up while this
  // one runs. With `canMove` off, the stick does not work against the tweens.
  isInside = false;
  manager_->isHandFull = true;
  movement_->canMove = false;
  Object& maid = *player;
  const Vec3 here = GetObject().Position();
  tween::Move(maid, {here.x, maid.Position().y, here.z}, kDrawSeconds);
  tween::Rotate(maid, GetObject().Euler(), kDrawSeconds);
  co_await Seconds(kDrawSeconds);

  const Ref<Object> plates[] = {plate1, plate2};
  const Ref<Object> holds[] = {references->plateTarget1, references->plateTarget2};
  for (int i = 0; i < 2; ++i) {
    // Detached for the flight and parented to the holds only after it, which is when
    // HoldsTwoPlates can become true.
    plates[i]->SetParent(nullptr);
    tween::Move(*plates[i], holds[i]->Position(), kFlySeconds);
    tween::Scale(*plates[i], holds[i]->LocalScale(), kFlySeconds);
  }
  co_await Seconds(kFlySeconds);
  for (int i = 0; i < 2; ++i) {
    if (plates[i]) plates[i]->SetParent(holds[i].Get());
  }
  co_await Seconds(kSettleSeconds);

  // Empties the station for the chef 1.5 seconds after the start, when the plates are already in
  // her hands.
  plate1 = nullptr;
  plate2 = nullptr;
  manager_->isCake = isCake;
  manager_->isSteak = isSteak;
  movement_->canMove = true;
}

// The assignment sets the flag and hands its new value to the ring.
void Maid_Meal::StartInteract() { MarkRing(*indicator, isInside = true, kInsideColor); }

void Maid_Meal::EndInteract() { MarkRing(*indicator, isInside = false, kInsideColor); }

void Maid_Meal::CheckWiring(Wiring& wiring) const {
  wiring.Need(spawnPos, "spawnPos");
  wiring.Need(indicator, "indicator");
  wiring.Holds(isCake != isSteak, "exactly one meal");
}

void Maid_ChefController::OnStart() {
  tutorial_ = Require<Maid_TutorialController>();
  // His own position as the target keeps him standing until he is given another.
  targetPos = GetObject().Position();
}

void Maid_ChefController::OnUpdate() {
  if (tutorial_->isTutPlaying) return;
  Object& chef = GetObject();
  const Vec3 toTarget = targetPos - chef.Position();
  // The length is squared, so he counts as walking from 0.00001 away.
  anim->SetBool("Walk", glm::dot(toTarget, toTarget) >= 1e-10f);
  chef.SetPosition(MoveTowards(chef.Position(), targetPos, kSpeed * Time().delta));
  // About the vertical only, and only while there is a way to face.
  if (Vec2(toTarget.x, toTarget.z) != Vec2(0)) TurnToward(chef, toTarget, kTurnDegreesPerSecond * Time().delta);

  // One plate stands for the pair, as PickUp clears both links and Refill sets both.
  isPlateEmpty = !maid_Meal1->plate1 || !maid_Meal2->plate1;
  anim->SetOverrides(isPlateEmpty ? fullHandanim : normalanim);
  hand1->SetActive(isPlateEmpty);
  hand2->SetActive(isPlateEmpty);
  if (isPlateEmpty) {
    patrol_.Stop();
    targetPos = plateDropTarget->Position();
    if (glm::distance(chef.Position(), targetPos) <= kReach) {
      if (!maid_Meal1->plate1) Refill(*maid_Meal1, steak);
      if (!maid_Meal2->plate1) Refill(*maid_Meal2, cake);
      // A leg stopped midway never reaches its own last line, so without this he would not stroll
      // again.
      patrolReady = true;
    }
  } else if (patrolReady && !patrollingTargets.empty()) {
    patrol_ = StartRoutine(Patrol());
  }
}

void Maid_ChefController::Refill(Maid_Meal& meal, const Template& plate) {
  for (Ref<Object>* slot : {&meal.plate1, &meal.plate2}) {
    Object& made = Instantiate(plate);
    made.SetPosition(meal.spawnPos->Position());
    made.SetRotation(Quat(1, 0, 0, 0));
    *slot = made;
  }
}

Routine Maid_ChefController::Patrol() {
  // Cleared before the wait, or OnUpdate would start another leg each frame.
  patrolReady = false;
  co_await Seconds(kPauseSeconds);
  targetPos = patrollingTargets[Rng().Range(0, int(patrollingTargets.size()))]->Position();
  co_await Seconds(kLegSeconds);
  patrolReady = true;
}

void Maid_ChefController::CheckWiring(Wiring& wiring) const {
  wiring.Need(maid_Meal1, "maid_Meal1");
  wiring.Need(maid_Meal2, "maid_Meal2");
  wiring.Need(hand1, "hand1");
  wiring.Need(hand2, "hand2");
  wiring.Need(plateDropTarget, "plateDropTarget");
  wiring.Holds(bool(cake) && bool(steak), "a plate of each meal");
  // OnUpdate brings steak to the first station and cake to the second, so swapped links would put
  // out plates that contradict the stations' flags.
  wiring.Holds(!maid_Meal1 || maid_Meal1->isSteak, "the steak station first");
  wiring.Holds(!maid_Meal2 || maid_Meal2->isCake, "the cake station second");
  wiring.Gesture(anim, "Walk");
}

}  // namespace vow
