/*
 * Builds the opening screen: a waving couple under floating hearts, the game's title, a loading
 * bar and the long-lived managers behind them. The managers share one object and are added in a
 * deliberate order, with the saved data first, then the game settings, and the loading screen with
 * its jingle at the end.
 */
#include "content/cast/Cast.h"
#include "content/days/Days.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/figure/Figure.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/flow/LoadingScreen.h"
#include "game/core/flow/SaveManager.h"
#include "game/services/ServiceManagers.h"

namespace vow {

void Loader(Scene& scene) {
  auto& camera = scene.Add("camera", {0, 1.75f, -4.6f}, {8, 0, 0}).Add<Camera>();
  camera.backgroundTop = 0xA678F2;
  camera.backgroundBottom = 0xFFB3CF;
  // Yaws of 170 and 190 are ten degrees either side of facing the camera, which turns the two
  // slightly towards each other.
  BuildFigure(scene.Root(), cast::Bride(), {-0.38f, 0, 0}, 170).animator->SetRest("Happy");
  BuildFigure(scene.Root(), cast::Groom(), {0.4f, 0, 0}, 190).animator->SetRest("Wave");
  AddEffect(scene.Root(), effect::Hearts(), {0, 1.6f, 0.4f});

  Object& screen = AddScreen(scene.Root(), "title");
  Text& title = AddTitle(screen, "Vow or Never", AtTop(0, 330, {1020, 280}), 178, hue::kPink);
  title.font = Font::Script;
  AddTitle(screen, "You decide who says \"I do\"", AtTop(0, 500), 50);

  AddServiceManagers(scene);
  Object& managers = scene.Add("managers");
  managers.Add<SaveManager>();
  // Applies the sound setting before the jingle plays.
  managers.Add<GameManager>();
  managers.Add<LevelManager>().isLoadLevel = true;
  auto& loading = managers.Add<LoadingScreen>();
  // The loading screen drives only the fill of the bar, not the bar's whole frame.
  loading.slider = AddBar(screen, "loading", AtBottom(0, 200), hue::kPink, Emoji{"💍"}).fill;
  loading.source = managers.Add<AudioSource>(sfx::LoaderJingle());
}

}  // namespace vow
