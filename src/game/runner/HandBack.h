#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

/// The two orders in which a minigame played inside the walk gives it back.
enum class HandBackOrder {
  /// In direct play straight back to the menu; on the walk its root goes before the walk resumes.
  HideThenResume,
  /// In direct play a fade first; on the walk it resumes before the root goes.
  ResumeThenHide,
};

inline constexpr float kHandBackFadeSeconds = 2, kHandBackFadedSeconds = 1;

/// After a minigame's closing scene: back to the menu in direct play, through the MinigameEndCheck at or above
/// `finisher`, or else behind a fade the walk goes on at walking pace and `root` is hidden. The walk's part is one step
/// with no wait inside, so that it is done even when hiding `root` ends the routine.
Routine HandBackToWalk(const Component& finisher, Ref<Object> root, HandBackOrder order);

}  // namespace vow
