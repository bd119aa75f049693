#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

/// Whether a minigame is being played on its own, from the minigame menu.
bool IsDirectPlay();
void SetDirectPlay(bool direct);
/// Loads the scene of a minigame in direct play, remembering the scene to come back to.
void StartDirectPlay(int scene);

/// In direct play, ends it through the MinigameEndCheck at or above `finisher` and returns true.
bool EndIfDirectPlay(const Component& finisher);
/// The end of a minigame that has a menu entry: back to the menu in direct play, or else the win or the fail panel
/// after `delay` seconds. Only the first ending of a level counts (see LevelIsOver).
void FinishMinigame(const Component& finisher, bool won, float delay);
/// The same for a minigame that ends on a verdict, which outside direct play is also stamped right or wrong.
void FinishWithVerdict(const Component& finisher, bool right, float delay);

/// In a level that can be played directly: leaves only its minigame showing.
class MinigameCheck : public Behaviour {
 public:
  Objects closeObjs;     ///< The rest of the level; kept hidden in direct play.
  Ref<Object> miniGame;  ///< Kept shown in direct play.

 private:
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override;
};

/// On the root of a minigame.
class MinigameEndCheck : public Behaviour {
 public:
  /// Fades, and goes back to the scene that direct play was started from. Only the first call counts, and the level is
  /// over from then on.
  void EndMinigame();
  Routine EndMinigameDelay();

 private:
  Once ended_;
};

}  // namespace vow
