/*
 * Moves the fight from roof to roof by watching the lists of living aliens, which each alien's
 * health shortens as it falls. An emptied list starts a timed sequence that hides the skills,
 * moves the heroine and wakes the next roof. Every wait is followed by a look at fightOver, since
 * the fight may have ended meanwhile.
 */
#include "game/minigames/action/superhero/Superhero_GameFlow.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/minigames/action/superhero/Superhero_AlienController.h"

namespace vow {

void Superhero_GameFlow::CheckWiring(Wiring& wiring) const {
  wiring.Need(bossHealthBar, "bossHealthBar");
  wiring.Need(roof2RunTarget, "roof2RunTarget");
  wiring.Need(roof3RunTarget, "roof3RunTarget");
  wiring.Need(roof2JumpTarget, "roof2JumpTarget");
  wiring.Need(roof3JumpTarget, "roof3JumpTarget");
  wiring.Need(skills, "skills");
  wiring.Gesture(anim, "Run");
  wiring.Gesture(anim, "Jump");
  wiring.Holds(std::ranges::any_of(roof3, [](const auto& alien) { return alien && alien->isBoss; }),
               "the boss on the third roof");
}

void Superhero_GameFlow::OnUpdate() {
  // An empty list counts as a cleared roof, so the lists must be filled before the first update.
  // The flag is needed because the list stays empty on later frames.
  if (roof1.empty() && !roof1Changed) {
    roof1Changed = true;
    StartRoutine(ChangeRoof(&roof2, roof2RunTarget, roof2JumpTarget));
  }
  if (roof2.empty() && !roof2Changed) {
    roof2Changed = true;
    StartRoutine(ChangeRoof(&roof3, roof3RunTarget, roof3JumpTarget));
    StartRoutine(OpenBossHealthBar());
  }
}

Routine Superhero_GameFlow::ChangeRoof(Roof* theRoof, Ref<Object> runTarget, Ref<Object> jumpTarget) {
  skills->Hide();
  co_await Seconds(runDelay);
  if (fightOver.Taken()) co_return;

  anim->SetTrigger("Run");
  tween::Move(GetObject(), runTarget->Position(), kRunSeconds).Ease(Ease::Linear).OnComplete(*this, [this, jumpTarget] {
    anim->SetTrigger("Jump");
    tween::Jump(GetObject(), jumpTarget->Position(), kJumpHeight, 1, kJumpSeconds).Ease(Ease::Linear);
  });
  // Counted from the start of the run: 1 second running and 1.5 jumping leave 0.3 before the
  // aliens wake.
  co_await Seconds(openEnemiesDelay);

  // After the end, nothing wakes and the skills stay away.
  if (fightOver.Taken()) co_return;
  for (const auto& alien : *theRoof) alien->canAttack = true;
  skills->Show();
}

Routine Superhero_GameFlow::OpenBossHealthBar() {
  // With the default delays the roof change takes 3.8 seconds, so the bar appears about 1.2
  // seconds after the boss wakes.
  co_await Seconds(kBossBarSeconds);
  if (!fightOver.Taken()) bossHealthBar->Show();
}

}  // namespace vow
