/*
 * Takes couples through repeated visits to their table and lets the maid serve them.
 * Maid_CoupleController is a loop of flags and routines: they walk in, SitDown places an order,
 * Wait runs their patience or their meal, Depart sends them out, and Reset brings the same pair
 * back later. Maid_Table acts on that loop from outside by changing `isEating` or `waitTime`,
 * which Wait reads on its next run. Maid_TableController holds the furniture and plates both sides
 * use, and its `isFull` opens the table to serving.
 */
#include "game/minigames/action/maid_restaurant/Maid_Tables.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/action/maid_restaurant/Maid_Player.h"

namespace vow {
namespace {

/// Plays an effect that plays whenever it is shown.
void Replay(Object& effect) {
  // Hidden first, because an effect still showing from an earlier visit would not start again on
  // Show alone.
  effect.Hide();
  effect.Show();
}

}  // namespace

void Maid_TableController::OnStart() {
  // Kept before anything slides, as the place to which SlideChairs returns them.
  chairStartPos1 = chair1->Position();
  chairStartPos2 = chair2->Position();
}

void Maid_TableController::ClearPlates() {
  // Pointers to the links, so the callback can clear the table's own field once the plate has
  // shrunk.
  for (Ref<Object>* slot : {&plate1, &plate2}) {
    if (!*slot) continue;
    Ref<Object> plate = *slot;
    tween::Scale(*plate, 0.f, kShrinkSeconds).OnComplete(*this, [slot, plate] {
      // Serve may have put a new plate in this slot during the shrinking, so the link is cleared
      // only if it still names the old one. The plate is tested too, since a second ClearPlates
      // can reach it before it is gone.
      if (*slot == plate) *slot = nullptr;
      if (plate) plate->Destroy();
    });
  }
}

void Maid_TableController::SlideChairs(bool back, float seconds) {
  tween::Move(*chair1, back ? chairBackTarget1->Position() : chairStartPos1, seconds);
  tween::Move(*chair2, back ? chairBackTarget2->Position() : chairStartPos2, seconds);
}

void Maid_TableController::CheckWiring(Wiring& wiring) const {
  wiring.Need(coupleController, "coupleController");
  for (const auto& [link, name] : {std::pair{standTarget1, "standTarget1"},
                                   {standTarget2, "standTarget2"},
                                   {sitTarget1, "sitTarget1"},
                                   {sitTarget2, "sitTarget2"},
                                   {chairBackTarget1, "chairBackTarget1"},
                                   {chairBackTarget2, "chairBackTarget2"},
                                   {chair1, "chair1"},
                                   {chair2, "chair2"},
                                   {platePlace1, "platePlace1"},
                                   {platePlace2, "platePlace2"},
                                   {cakeSprite, "cakeSprite"},
                                   {steakSprite, "steakSprite"},
                                   {money, "money"}}) {
    wiring.Need(link, name);
  }
  wiring.Need(mealCooldown, "mealCooldown");
}

void Maid_CoupleController::OnStart() {
  tableController = table->Get<Maid_TableController>();
  playerManager = Require<Maid_PlayerManager>();
  tutorial_ = Require<Maid_TutorialController>();
  // `eatTime` counts down during a meal, so its full value is kept here for Reset.
  maxEatTime = eatTime;
  // A couple with `canMove` already set heads for the table as soon as the lesson ends; the others
  // begin with a time away.
  if (!canMove) StartRoutine(Reset());
}

void Maid_CoupleController::SetAgents(bool on) {
  maleAgent->SetEnabled(on);
  femaleAgent->SetEnabled(on);
}

void Maid_CoupleController::OnUpdate() {
  if (tutorial_->isTutPlaying) return;
  if (playerManager->isGameOver) {
    // The exchange lets this block run once, on the first frame after the ending.
    if (!std::exchange(frozen_, true)) {  // Where they stand.
      maleAgent->Stop();
      femaleAgent->Stop();
      maleAnim->SetBool("Walk", false);
      femaleAnim->SetBool("Walk", false);
    }
    return;
  }
  maleAnim->SetBool("Walk", maleAgent->Velocity() != Vec3(0));
  femaleAnim->SetBool("Walk", femaleAgent->Velocity() != Vec3(0));
  maleAnim->SetBool("Eat", isEating);
  femaleAnim->SetBool("Eat", isEating);
  const Maid_TableController& seats = *tableController;
  if (canMove) {
    maleAgent->SetDestination(seats.standTarget1->Position());
    femaleAgent->SetDestination(seats.standTarget2->Position());
    // Both must have arrived before either sits. `canMove` is then cleared, so SitDown starts once
    // and the agents get no more destinations.
    if (glm::distance(male->Position(), seats.standTarget1->Position()) <= kAtStand &&
        glm::distance(female->Position(), seats.standTarget2->Position()) <= kAtStand) {
      canMove = false;
      StartRoutine(SitDown());
    }
  }
  if (isWaiting) Wait();
  // Only his distance is checked, and it stands for the pair. Reset clears `goOut`, so the next
  // frame does not start it again.
  if (goOut && glm::distance(male->Position(), outTarget->Position()) <= kAtExit) StartRoutine(Reset());
}

void Maid_CoupleController::Wait() {
  Maid_TableController& seats = *tableController;
  // Eating comes first and returns, so their patience does not run down during the meal.
  if (isEating) {
    seats.cakeSprite->Hide();
    seats.steakSprite->Hide();
    seats.mealCooldown->GetObject().Hide();
    eatTime -= Time().delta;
    if (eatTime <= 0) {
      // Set before Depart starts, because Depart chooses the mood by it.
      isPleased = true;
      StartRoutine(Depart());
      isEating = false;
      // Stops OnUpdate from calling Wait, which would otherwise start Depart again.
      isWaiting = false;
    }
    return;
  }
  waitTime += Time().delta;
  // The ring fills as patience runs out: 5 seconds of a `maxWaitTime` of 20 would show a quarter.
  seats.mealCooldown->fillAmount = waitTime / maxWaitTime;
  if (waitTime >= maxWaitTime) {
    LogInfo("Time is over");
    waitTime = maxWaitTime;
    isPleased = false;
    StartRoutine(Depart());
    isWaiting = false;
  }
}

Routine Maid_CoupleController::SitDown() {
  LogInfo("Sitting");
  Maid_TableController& seats = *tableController;
  // Switched off while the tweens move the couple onto the chairs, so that navigation does not
  // steer them as well.
  SetAgents(false);
  seats.SlideChairs(true, kChairSlideSeconds);
  tween::Move(*male, seats.sitTarget1->Position(), kSitSeconds);
  tween::Rotate(*male, seats.sitTarget1->Euler(), kSitSeconds);
  tween::Move(*female, seats.sitTarget2->Position(), kSitSeconds);
  tween::Rotate(*female, seats.sitTarget2->Euler(), kSitSeconds);
  co_await Seconds(kSitSeconds);

  maleAnim->SetBool("Sit", true);
  femaleAnim->SetBool("Sit", true);
  seats.SlideChairs(false, kChairSlideSeconds);
  // Draws the order: 0 is cake and 1 is steak, so exactly one flag is set.
  randomOrderIndex = Rng().Range(0, 2);
  isCake = randomOrderIndex == 0;
  isSteak = randomOrderIndex == 1;
  (isCake ? seats.cakeSprite : seats.steakSprite)->Show();
  seats.mealCooldown->fillAmount = 0;
  seats.mealCooldown->GetObject().Show();
  isWaiting = true;
  // Raised only now, so the maid cannot serve a couple that is still sitting down.
  seats.isFull = true;
}

// Ends a visit in either mood. The waits keep the steps in order: plates go, they stand up, the
// chairs slide back, and only then do the agents take over again.
Routine Maid_CoupleController::Depart() {
  Maid_TableController& seats = *tableController;
  seats.cakeSprite->Hide();
  seats.steakSprite->Hide();
  seats.mealCooldown->GetObject().Hide();
  if (isPleased) {
    Replay(*maleHappy);
    Replay(*femaleHappy);
    seats.money->Show();
  } else {
    Replay(*maleUnhappy);
    Replay(*femaleUnhappy);
    // Maid_PlayerManager compares this count with its limit and ends the shift there.
    ++playerManager->failCounter;
  }
  co_await Seconds(kMoodSeconds);
  seats.ClearPlates();
  co_await Seconds(kPlatesSeconds);
  maleAnim->SetBool("Sit", false);
  femaleAnim->SetBool("Sit", false);
  co_await Seconds(kStandSeconds);
  seats.SlideChairs(true, kChairSlideSeconds);
  co_await Seconds(kChairsSeconds);
  SetAgents(true);
  // First back to the standing points beside the chairs, and only after a wait on to the exit.
  maleAgent->SetDestination(seats.standTarget1->Position());
  femaleAgent->SetDestination(seats.standTarget2->Position());
  co_await Seconds(kStepOutSeconds);
  maleAgent->SetDestination(outTarget->Position());
  femaleAgent->SetDestination(outTarget->Position());
  co_await Seconds(kTurnOutSeconds);
  seats.SlideChairs(false, kChairSlideSeconds);
  // Set last, so OnUpdate does not test for the exit until they are on their way there.
  goOut = true;
  seats.isFull = false;
}

Routine Maid_CoupleController::Reset() {
  // `canMove` is cleared with the rest, so they do not set off for the table while shrunk and
  // away.
  canMove = goOut = isWaiting = isSteak = isCake = isPleased = isEating = false;
  waitTime = 0;
  eatTime = maxEatTime;
  SetAgents(true);
  tween::Scale(*male, 0.f, kShrinkSeconds);
  tween::Scale(*female, 0.f, kShrinkSeconds);
  // A random time away, so the couples' visits drift apart.
  co_await Seconds(Rng().Range(kShortestAway, spawnTime));
  tween::Scale(*male, 1.f, kShrinkSeconds);
  tween::Scale(*female, 1.f, kShrinkSeconds);
  // Starts the next visit: OnUpdate sends them to the table from here on.
  canMove = true;
}

void Maid_CoupleController::CheckWiring(Wiring& wiring) const {
  wiring.Need(table, "table");
  wiring.Holds(!table || table->TryGet<Maid_TableController>(), "a table with its controller");
  wiring.Need(male, "male");
  wiring.Need(female, "female");
  wiring.Need(maleAgent, "maleAgent");
  wiring.Need(femaleAgent, "femaleAgent");
  wiring.Need(outTarget, "outTarget");
  for (const auto& effect : {maleUnhappy, femaleUnhappy, maleHappy, femaleHappy}) wiring.Need(effect, "an effect");
  for (const char* gesture : {"Walk", "Eat", "Sit"}) {
    wiring.Gesture(maleAnim, gesture);
    wiring.Gesture(femaleAnim, gesture);
  }
  // Wait divides by `maxWaitTime`.
  wiring.Holds(maxWaitTime > 0, "some patience");
}

void Maid_Table::OnStart() {
  references = Require<Maid_References>();
  const Maid_Parts maid = FindMaid();
  player = maid.player;
  manager_ = maid.manager;
  movement_ = maid.movement;
  // Climbs to the nearest controller above the zone, unless `table` is already linked.
  for (Object* up = GetObject().Parent(); up && !table; up = up->Parent()) table = up->TryGet<Maid_TableController>();
}

void Maid_Table::OnUpdate() {
  // Both plates must be in her hands, not still on their way up from the counter.
  if (!manager_->isHandFull || !references->HoldsTwoPlates() || !table->isFull || !isInside ||
      !StandsStill(*movement_->characterController)) {
    return;
  }
  StartRoutine(Serve());
}

Routine Maid_Table::Serve() {
  // Both flags drop before the wait, so the pair is served once, and she must enter the zone again
  // before the next serve.
  isInside = false;
  manager_->isHandFull = false;
  Maid_TableController& seats = *table;
  // ClearPlates reads the slots, so it has to run before the loop below overwrites them.
  seats.ClearPlates();  // What an earlier serve left goes first.
  const Ref<Object> places[] = {seats.platePlace1, seats.platePlace2};
  const Ref<Object> holds[] = {references->plateTarget1, references->plateTarget2};
  for (int i = 0; i < 2; ++i) {
    // The plate leaves its hold as it is parented to the table, and the local tweens then bring it
    // to the exact spot and angle of its place.
    Object& plate = *holds[i]->Children().front();
    plate.SetParent(places[i].Get());
    tween::LocalMove(plate, Vec3(0), kPlaceSeconds);
    tween::LocalRotate(plate, Vec3(0), kPlaceSeconds);
    (i == 0 ? seats.plate1 : seats.plate2) = plate;
  }
  Maid_CoupleController& couple = *seats.coupleController;
  const bool right = (manager_->isCake && couple.isCake) || (manager_->isSteak && couple.isSteak);
  if (!right) {
    // A wrong meal uses up their patience, so the next Wait takes the same unhappy path as a
    // timeout. A right one starts the meal, unless less than `kTooLate` remains; then nothing
    // changes and the time simply runs out.
    couple.waitTime = couple.maxWaitTime;
  } else if (couple.waitTime < couple.maxWaitTime - Maid_CoupleController::kTooLate) {
    couple.isEating = true;
  }
  co_await Seconds(kDoneSeconds);
}

void Maid_Table::StartInteract() { MarkRing(*indicator, isInside = true, kInsideColor); }

void Maid_Table::EndInteract() { MarkRing(*indicator, isInside = false, kInsideColor); }

void Maid_Table::CheckWiring(Wiring& wiring) const {
  wiring.Need(indicator, "indicator");
  bool under = false;
  // The same climb as in OnStart, beginning at the parent, so a controller on the zone's own
  // object does not count.
  for (Object* up = GetObject().Parent(); up && !under; up = up->Parent()) under = up->TryGet<Maid_TableController>();
  wiring.Holds(under, "a zone under its table");
}

void Maid_Money::StartInteract() {
  Object& effect = Instantiate(moneyVFX);
  effect.SetPosition(GetObject().Position());
  // Hidden rather than destroyed, because Depart shows the same object after the next pleased
  // visit. The effect is a separate object and stays visible.
  GetObject().Hide();
}

void Maid_Money::CheckWiring(Wiring& wiring) const { wiring.Holds(bool(moneyVFX), "a pick-up effect"); }

void Maid_DoorController::OnTriggerEnter(Collider& other) {
  // Anything without the NPC tag leaves the doors as they are.
  if (!other.HasTag(kNpcTag)) return;
  door1->SetTrigger("OpenDoor");
  door2->SetTrigger("OpenDoor");
}

void Maid_DoorController::CheckWiring(Wiring& wiring) const {
  wiring.Gesture(door1, "OpenDoor");
  wiring.Gesture(door2, "OpenDoor");
}

}  // namespace vow
