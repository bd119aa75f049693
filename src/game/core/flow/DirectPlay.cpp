/*
 * Lets a minigame be played alone and brings the player back afterwards. The direct-play flag and
 * the scene to return to are kept in preferences, so they survive the scene loads in between.
 * Minigames report their end here, and the flag decides between going back and the level's own win
 * or fail.
 */
#include "game/core/flow/DirectPlay.h"

#include "engine/storage/Preferences.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/LevelRoute.h"
#include "game/core/shapes/Staging.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

namespace {

constexpr const char* kDirectKey = "IsMinigameDirect";
constexpr const char* kSceneBeforeKey = "MinigameBeforeScene";

}  // namespace

bool IsDirectPlay() { return Prefs().GetInt(kDirectKey) == 1; }

void SetDirectPlay(bool direct) { Prefs().SetInt(kDirectKey, direct ? 1 : 0); }

void StartDirectPlay(int scene) {
  // Must be read before the load, while the menu is still the active scene.
  Prefs().SetInt(kSceneBeforeKey, TheEngine().ActiveScene().Index());
  SetDirectPlay(true);
  TheEngine().LoadScene(scene);
}

bool EndIfDirectPlay(const Component& finisher) {
  if (!IsDirectPlay()) return false;
  auto* endCheck = finisher.GetObject().FindInParents<MinigameEndCheck>();
  if (!endCheck) ThrowFault("the minigame's root has no MinigameEndCheck");
  endCheck->EndMinigame();
  return true;
}

void FinishMinigame(const Component& finisher, bool won, float delay) {
  if (EndIfDirectPlay(finisher)) return;
  if (won) {
    GameManager::instance->Win(delay);
  } else {
    GameManager::instance->Fail(delay);
  }
}

void FinishWithVerdict(const Component& finisher, bool right, float delay) {
  // Win and Fail ignore a second ending by themselves, but the stamps have no such guard.
  if (LevelIsOver()) return;  // The stamp goes with the ending that counted.
  if (EndIfDirectPlay(finisher)) return;
  FinishMinigame(finisher, right, delay);
  if (right) {
    GameManager::instance->TrueDecisionEffect();
  } else {
    GameManager::instance->FalseDecisionEffect();
  }
}

// Repeated at every update, so that anything the level shows again is hidden again.
void MinigameCheck::OnUpdate() {
  if (!IsDirectPlay()) return;
  HideAll(closeObjs);
  miniGame->Show();
}

void MinigameEndCheck::EndMinigame() {
  // The level's own guard where there is one, so that LevelIsOver answers for direct play too.
  const bool first = GameManager::instance ? GameManager::instance->TakeEnding() : ended_.Take();
  if (first) StartRoutine(EndMinigameDelay());
}

Routine MinigameEndCheck::EndMinigameDelay() {
  // Cleared before the fade, so MinigameCheck stops forcing its objects and the next scene starts
  // as a normal one.
  SetDirectPlay(false);
  co_await FadeSwap(2, 1);
  const int scene = Prefs().GetInt(kSceneBeforeKey);
  // An index outside the build falls back to the loader: with 12 scenes, 0 to 11 are accepted, and
  // -1 or 12 are not.
  TheEngine().LoadScene(scene >= 0 && scene < TheEngine().SceneCount() ? scene : kLoaderScene);
}

}  // namespace vow
