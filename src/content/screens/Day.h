#pragma once

#include "content/kit/sound/Music.h"
#include "content/kit/widgets/Widgets.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class AudioSource;
class CameraRig;
class GameManager;
class LevelManager;
class MoneyManager;
class TicketManager;

/// What every scene after the loader has: a camera, music, the managers, the counters, the ticket popup and the fade.
/// The main camera goes where the live virtual camera is, so give the scene one.
struct Frame {
  Scene& scene;
  CameraRig& rig;
  AudioSource& music;  ///< On the object tagged "GameMusic".
  GameManager& game;
  LevelManager& flow;
  MoneyManager& money;
  TicketManager& tickets;
  Object& hud;                ///< The screen with the counters; always shown.
  Ref<Object> earningScreen;  ///< For whatever the player cannot afford.

  Object& Root() const { return scene.Root(); }
};

Frame BuildFrame(Scene& scene, AudioClip music);

struct DayLook {
  AudioClip music = music::Hall();
  int reward = 60;  ///< Money for a win, before the multiplier.
};

/// The frame of a day: its start screen, HUD, menus, stamps, and win and fail panels.
struct Day : Frame {
  Object& set;          ///< For what is seen from the first, behind the start screen.
  Object& level;        ///< For what begins when Play is pressed, which shows it. Shown at once where there is no Play.
  Object& startScreen;  ///< A screen that Play hides. It is never shown on the first two days, nor in direct play.
  Button& play;
  Ref<Object> skipButton;  ///< Under `level`. Direct play has none.

  /// Runs `action` as the level begins, before its components start.
  void OnPlay(Action action) const;
  /// For a day in the minigame menu: in direct play `minigame` is shown and `rest` is hidden.
  void AllowDirectPlay(Object& minigame, Objects rest = {}) const;
};

Day BuildDay(Scene& scene, const DayLook& look = {});

}  // namespace vow
