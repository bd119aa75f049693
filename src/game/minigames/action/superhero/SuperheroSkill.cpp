/*
 * Gives the skills a common charge, a one-time notice of first use and a test for presses on the
 * level. The derived skill changes the charge and calls ShowCharge each frame to bring it back
 * into range and onto the ring.
 */
#include "game/minigames/action/superhero/SuperheroSkill.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/minigames/action/superhero/Superhero_TutorialController.h"

namespace vow {

void SuperheroSkill::CheckWiring(Wiring& wiring) const {
  wiring.Need(playerAnim, "playerAnim");
  wiring.Holds(GetObject().TryGet<SkillToggle>() != nullptr, "a skill toggle on the skill's own object");
  wiring.Holds(cooldown > 0, "a charge of some seconds");
}

void SuperheroSkill::OnStart() {
  toggle = GetObject().Get<SkillToggle>();
  // Copied before a derived skill spends any charge, so overrides must call this OnStart first.
  cdStartValue = cooldown;
  tutorial_ = Require<Superhero_TutorialController>(Search::IncludeHidden);
}

void SuperheroSkill::ShowCharge() {
  cooldown = std::clamp(cooldown, 0.f, cdStartValue);
  // A charge of 1.5 out of 3 shows as 0.5; with no full charge the ring shows full.
  toggle->SetCharge(cdStartValue > 0 ? cooldown / cdStartValue : 1);
}

bool SuperheroSkill::FirstTimeOn() {
  if (seenOn_ || !toggle->IsOn()) return false;
  seenOn_ = true;
  return true;
}

Superhero_TutorialController& SuperheroSkill::Tutorial() const { return *tutorial_; }

bool SuperheroSkill::TutorialPlaying() const { return tutorial_ && tutorial_->isTutPlaying; }

bool SuperheroSkill::PressedOnWorld() {
  const PointerState pointer = LevelPointer();
  return pointer.down && !pointer.overUi;
}

}  // namespace vow
