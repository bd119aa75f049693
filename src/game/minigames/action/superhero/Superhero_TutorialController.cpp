/*
 * Runs the fight's tutorial as a chain of routines, with the three skill toggles as its gates.
 * OnStart locks all three and plays the speech, which frees the first. The later routines are
 * public and are started from outside as the player gets on; the meteor skill starts GroundHitTut
 * and EndOfTut. Each step must come in order, because it hides the hints and locks the toggle of
 * the step before.
 */
#include "game/minigames/action/superhero/Superhero_TutorialController.h"

#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/action/superhero/Superhero_LoopFire.h"

namespace vow {

void Superhero_TutorialController::CheckWiring(Wiring& wiring) const {
  wiring.Need(speakMain, "speakMain");
  wiring.Line(speakBaloon1, speakClip1, kLine1Seconds, "speakBaloon1");
  wiring.Line(speakBaloon2, speakClip2, kLine2Seconds, "speakBaloon2");
  wiring.Need(source, "source");
  for (const auto* hint : {&skillTut1, &skillTut2, &skillTut3, &hitEnemyTut, &loopTut, &hitGroundTut}) {
    wiring.Need(*hint, "a tutorial hint");
  }
  for (const auto* button : {&skillBTN1, &skillBTN2, &skillBTN3}) {
    // Toggle() fetches this component with Get at each step, so a button without it is caught
    // here, before the fight begins.
    wiring.Holds(*button && (*button)->TryGet<SkillToggle>(), "a skill toggle for each step");
  }
  wiring.Holds(skillBTN2 && skillBTN2->TryGet<Superhero_LoopFire>(), "the fire on the second toggle");
}

void Superhero_TutorialController::OnStart() {
  speakMain->Hide();
  // Shown while its holder speakMain is hidden, so the first bubble is already in place when the
  // panel appears.
  speakBaloon1->Show();
  speakBaloon2->Hide();
  for (const auto* hint : {&skillTut1, &skillTut2, &skillTut3, &hitEnemyTut, &loopTut, &hitGroundTut}) (*hint)->Hide();
  for (const auto* button : {&skillBTN1, &skillBTN2, &skillBTN3}) Toggle(*button).interactable = false;
  StartRoutine(StartSpeak());
}

SkillToggle& Superhero_TutorialController::Toggle(const Ref<Object>& button) const {
  return button->Get<SkillToggle>();
}

void Superhero_TutorialController::ManSound(const AudioClip& clip) { TalkSoundOrRepeat(source, clip); }

// Counted from the start, the panel shows at 1 s, the first voice comes at 2 s, the second at 6 s,
// the shrink at 10.5 s and the first skill at 11.5 s.
Routine Superhero_TutorialController::StartSpeak() {
  co_await Seconds(kPanelSeconds);
  speakMain->Show();
  co_await Seconds(kFirstVoice);
  ManSound(speakClip1);
  co_await Seconds(kLine1Seconds);
  speakBaloon1->Hide();
  speakBaloon2->Show();
  ManSound(speakClip2);
  co_await Seconds(kLine2Seconds);
  // The routine does not wait for this tween. The pause that follows runs alongside it, so the
  // panel is gone after 0.5 s and the first hint comes 0.5 s later.
  tween::Scale(*speakMain, 0.f, kShrinkSeconds).OnComplete(*this, [this] { speakMain->Hide(); });
  co_await Seconds(kFirstSkill);
  skillTut1->Show();
  Toggle(skillBTN1).interactable = true;
}

Routine Superhero_TutorialController::EnemyHitTut() {
  co_await NextFrame();
  skillTut1->Hide();
  hitEnemyTut->Show();
}

Routine Superhero_TutorialController::SecondSkillTut() {
  SkillToggle& ball = Toggle(skillBTN1);
  ball.interactable = false;
  // Locking only stops the player from changing the toggle. It must also be switched off, or the
  // ball would stay the chosen skill through the two seconds in which no toggle can be used.
  ball.SetOn(false);
  hitEnemyTut->Hide();
  co_await Seconds(kSecondSkill);
  skillTut2->Show();
  Toggle(skillBTN2).interactable = true;
}

Routine Superhero_TutorialController::LoopTut() {
  skillTut2->Hide();
  co_await Seconds(kLoopHint);
  loopTut->Show();
}

Routine Superhero_TutorialController::ThirdSkillTut() {
  SkillToggle& fire = Toggle(skillBTN2);
  fire.interactable = false;
  fire.SetOn(false);
  // Both of the fire's hints are hidden, so it does not matter which of them was showing.
  skillTut2->Hide();
  loopTut->Hide();
  co_await EndOfFrame();
  skillTut3->Show();
  Toggle(skillBTN3).interactable = true;
  skillBTN2->Get<Superhero_LoopFire>().CloseFireAttack();
}

Routine Superhero_TutorialController::GroundHitTut() {
  co_await NextFrame();
  skillTut3->Hide();
  hitGroundTut->Show();
}

Routine Superhero_TutorialController::EndOfTut() {
  // Cleared before the wait, so the tutorial counts as over from the throw, while the last hint
  // stays up and the toggles stay as they are for one more second.
  isTutPlaying = false;
  co_await Seconds(kFreeAll);
  for (const auto* button : {&skillBTN1, &skillBTN2, &skillBTN3}) Toggle(*button).interactable = true;
  hitGroundTut->Hide();
}

}  // namespace vow
