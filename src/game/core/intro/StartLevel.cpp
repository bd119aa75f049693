/*
 * Plays the opening day as two routines with the player's typing between them. The first ends by
 * showing the name panel; the second is started by the panel's button and ends by asking
 * LevelManager for the next level.
 */
#include "game/core/intro/StartLevel.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/shapes/Staging.h"

namespace vow {

Routine StartLevel::GoToTarget() {
  const Ref<Animator> animator = judge->FindInChildren<Animator>();
  co_await Seconds(1);
  StartCam->Hide();
  gameCam->Show();
  co_await WalkTo(judge, animator, judgeTarget->Position(), 3, Ease::Linear);
  JudgeTalkCam->Show();
  gameCam->Hide();
  co_await Seconds(2);
  co_await Say({animator, source, "Talk1"}, judgeTalk, judgeSpeak, kJudgeSeconds);
  inputField->Show();
}

Routine StartLevel::ConfirmDelay() {
  // Hidden objects are searched too, so the Animator is found even while the boss is not yet
  // shown.
  const Ref<Animator> animator = boss->FindInChildren<Animator>(Search::IncludeHidden);
  // Hidden before the first wait, so that a second press cannot start this routine again and call
  // NextLevel twice.
  inputField->Hide();
  co_await Seconds(1);
  bossCam->Show();
  co_await Seconds(2);
  co_await Say({animator, source}, bossTalk, manSpeak, kBossSeconds);
  co_await Seconds(1);
  LevelManager::instance->NextLevel();
}

void StartLevel::CheckWiring(Wiring& wiring) const {
  wiring.Need(judge, "judge");
  wiring.Need(boss, "boss");
  wiring.Line(judgeTalk, judgeSpeak, kJudgeSeconds, "judgeTalk");
  wiring.Line(bossTalk, manSpeak, kBossSeconds, "bossTalk");
  wiring.Need(source, "source");
  wiring.Need(inputField, "inputField");
}

}  // namespace vow
