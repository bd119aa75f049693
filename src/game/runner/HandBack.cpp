/*
 * Ends a minigame by returning to the menu in direct play, or to the walk behind a fade. On the
 * walk, the swap comes 1 second into a 2-second fade, and the order decides whether root is hidden
 * before or after Exit.
 */
#include "game/runner/HandBack.h"

#include "engine/scene/Engine.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/LevelManager.h"
#include "game/runner/Runner_MinigameEvent.h"

namespace vow {

Routine HandBackToWalk(const Component& finisher, Ref<Object> root, HandBackOrder order) {
  if (IsDirectPlay()) {
    if (order == HandBackOrder::ResumeThenHide) LevelManager::instance->UseFade(kHandBackFadeSeconds);
    EndIfDirectPlay(finisher);
    co_return;
  }
  LevelManager::instance->UseFade(kHandBackFadeSeconds);
  co_await Seconds(kHandBackFadedSeconds);
  auto& event = Require<Runner_MinigameEvent>();
  if (order == HandBackOrder::HideThenResume) root->Hide();
  event.Exit();
  if (order == HandBackOrder::ResumeThenHide) root->Hide();
}

}  // namespace vow
