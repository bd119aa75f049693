/*
 * A trigger touch goes to whatever stop shares the touched object, and that stop's Interact()
 * decides what follows. HaltWalk() and ResumeWalk() are the two halves of a pause: the first
 * disables the runner and its path follower, the second enables both again at the minimum speed.
 */
#include "game/runner/RunnerStop.h"

#include "engine/camera/PathFollower.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/runner/RunnerPart.h"

namespace vow {

void Runner_Player::OnTriggerEnter(Collider& other) {
  if (auto* stop = other.GetObject().TryGet<Runner_IInteractable>()) stop->Interact();
}

// Bob() takes 1 s down and 1 s up, so a period of 2.01 s lets one bob end before the next reads
// the height. The random first delay puts stops out of step.
void BobbingStop::OnStart() { InvokeRepeating(&BobbingStop::Effect, float(Rng().Range(0, 3)), 2.01f); }

void BobbingStop::Bob(Object& object, float depth) {
  tween::MoveY(object, object.Position().y - depth, 1).OnComplete(object, [&object, depth] {
    tween::MoveY(object, object.Position().y + depth, 1);
  });
}

void BobbingStop::Vanish() {
  GetObject().SetLocalScale(0);
  GetObject().Get<Collider>().SetEnabled(false);
  // The repeat is cancelled before the tweens are killed, or a later Effect() would start new
  // ones.
  CancelInvoke();
  GetObject().Visit(Search::Active, [](Object& part) { tween::KillAll(part); });
}

void HaltWalk(Object& cam) {
  auto& runner = Require<RunnerPart>();
  runner.follower->SetEnabled(false);
  runner.SetEnabled(false);
  runner.SetGait(false, false);
  HideAll(runner.allUi);
  cam.Show();
}

void ResumeWalk(RunnerPart& runner, PathFollower& follower, const Objects& openingUi) {
  ShowAll(openingUi);
  runner.SetGait(true, false);
  follower.SetEnabled(true);
  runner.SetEnabled(true);
  runner.currentSpeed = runner.minSpeed;
}

}  // namespace vow
