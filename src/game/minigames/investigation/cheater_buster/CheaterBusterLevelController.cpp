#include "game/minigames/investigation/cheater_buster/CheaterBusterLevelController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/investigation/cheater_buster/CheaterBusterController.h"

namespace vow {

Routine CheaterBusterLevelController::WomanStartAndWalk() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(1);
  co_await WalkIn(woman, womanAnim, walkPose->Position(), 3, 2.5f);
  co_await Say({womanAnim, source}, talkBubble, clip1, kTalk1Seconds, Hold::KeepTalking);
  co_await Say({womanAnim, source}, talkBubble2, clip2, kTalk2Seconds);
  HelpHer();
}

void CheaterBusterLevelController::HelpHer() {
  if (!helped_.Take()) return;
  GameManager::instance->SpeedTimeEnd();
  StartRoutine(MinigameOpen());
}

Routine CheaterBusterLevelController::MinigameOpen() {
  co_await FadeSwap(2.5f, 0.5f);
  minigame->Show();
  minigameCam->Show();
  co_await Seconds(2.5f);
  levelControl->SetEnabled(true);
  map->Hide();
}

void CheaterBusterLevelController::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, name] : {std::pair{woman, "woman"},
                                   {walkPose, "walkPose"},
                                   {minigameCam, "minigameCam"},
                                   {minigame, "minigame"},
                                   {map, "map"}}) {
    wiring.Need(link, name);
  }
  wiring.Need(levelControl, "levelControl");
  wiring.Line(talkBubble, clip1, kTalk1Seconds, "talkBubble");
  wiring.Line(talkBubble2, clip2, kTalk2Seconds, "talkBubble2");
  wiring.Gesture(womanAnim, "Walk");
  wiring.Gesture(womanAnim, "Talk");
}

}  // namespace vow
