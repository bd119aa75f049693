#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class Button;
class Image;
class Text;

/// Marks the minigame menu's panel.
class MinigameMenu : public Behaviour {};

/// One entry of the minigame menu. Build it looking locked. Its first play costs a video; later ones are free.
class MinigameBarController : public Behaviour {
 public:
  Ref<MinigameMenu> minigameMenu;  ///< Scaled to 0 when a play starts.
  int minigameDay = 0;             ///< The day that unlocks it, and the scene that holds the minigame.
  Ref<Image> bgColor;              ///< The background.
  Ref<Image> sprite;               ///< Holds the picture that the background takes once unlocked.
  Ref<Text> unlockDayTXT;
  Ref<Object> playBTN, rvPlayBTN;  ///< Hidden at first; bound to PlayBTN and RVPlayBTN.
  Ref<Object> unlockDay;           ///< The lock's caption, hidden once unlocked.
  Ref<Object> description;         ///< Shown once unlocked.

  bool isOpened = false;

  void PlayBTN() { StartRoutine(PlayDelay()); }
  void RVPlayBTN() { StartRoutine(RVPlayDelay()); }
  void LockCheck();

 private:
  void OnUpdate() override { LockCheck(); }
  void ShowUnlocked();
  Routine PlayDelay();
  Routine RVPlayDelay();
};

}  // namespace vow
