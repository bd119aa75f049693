/*
 * Assembles what a day's scene needs before its own content goes in. BuildFrame makes the
 * managers, camera, music, counters and fade; BuildDay starts from that frame and adds the level,
 * the start screen and the panels, then decides whether the day waits for Play or begins at once.
 * The rest of the day is wired through the references in the returned Day, which point at objects
 * the scene holds.
 */
#include "content/screens/Day.h"

#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/Curtain.h"
#include "content/screens/Endings.h"
#include "content/screens/Hud.h"
#include "content/screens/Settings.h"
#include "content/screens/StartScreen.h"
#include "content/screens/TicketPopup.h"
#include "content/screens/closet/ClosetMenus.h"
#include "content/screens/dating/DateAppButton.h"
#include "content/screens/menus/Menus.h"
#include "content/screens/menus/PersonalityQuiz.h"
#include "content/screens/shops/ShopSheet.h"
#include "content/screens/shops/UpgradeScreen.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/render/Camera.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/flow/SaveManager.h"
#include "game/core/money/MoneyManager.h"
#include "game/core/money/TicketManager.h"
#include "game/core/shell/ShellSounds.h"

namespace vow {
namespace {

// Compared with the scene's index: scene 2 begins at once, scene 3 is the first to wait for Play.
constexpr int kFirstDayWithStartScreen = 3;

}  // namespace

Frame BuildFrame(Scene& scene, AudioClip music) {
  Object& managers = scene.Add("managers");
  managers.Add<SaveManager>();
  managers.Add<SoundManager>();
  managers.Add<AudioSource>();
  managers.Add<ButtonSFX>().clips = {sfx::Tap()};
  Object& jukebox = scene.Add("music");
  jukebox.tag = "GameMusic";

  Frame frame{.scene = scene,
              .rig = RigOf(scene.Add("camera").Add<Camera>()),
              .music = jukebox.Add<AudioSource>(std::move(music)),
              .game = managers.Add<GameManager>(),
              .flow = managers.Add<LevelManager>(),
              .money = managers.Add<MoneyManager>(),
              .tickets = managers.Add<TicketManager>(),
              .hud = AddScreen(scene.Root(), "hud", UiLayer::Hud)};
  frame.music.loop = frame.music.playOnShow = true;
  frame.game.music = frame.music;
  frame.flow.Fade = AddCurtain(scene.Root());
  frame.flow.fadeStart = true;
  frame.flow.oneLevelSkip = true;
  // Must come before AddCounters, which hangs a twin of each counter on this screen.
  frame.earningScreen = AddEarningScreen(frame);
  AddCounters(frame);
  AddTicketPopup(frame);
  return frame;
}

Day BuildDay(Scene& scene, const DayLook& look) {
  const Frame frame = BuildFrame(scene, look.music);
  Object& set = scene.Add("set");
  Object& level = scene.Add("level");
  Object& startScreen = AddScreen(scene.Root(), "start screen", UiLayer::Hud);
  // Copies the frame, but its members are references, so the day and the frame share the same
  // managers.
  Day day{frame, set, level, startScreen, AddPlayButton(startScreen)};
  day.money.earnMoney = look.reward;

  day.skipButton = AddDayHud(day);
  AddSettings(day);
  AddEndings(day);
  AddClosets(day);
  FillStartScreen(day);

  // Direct play skips the start screen whatever the index, so scene 5 waits for Play in normal
  // play and not in direct play.
  const bool waitsForPlay = scene.Index() >= kFirstDayWithStartScreen && !IsDirectPlay();
  // Just one of the two is shown to begin with.
  startScreen.SetActive(waitsForPlay);
  level.SetActive(!waitsForPlay);
  // These are reached from the start screen, so a day that never shows it does without them.
  if (waitsForPlay) {
    AddShopButtons(day);
    AddUpgradeStore(day);
    AddDailyMoney(day);
    AddLoginGifts(day);
    AddMinigameMenu(day);
    AddChapterBook(day);
    AddPersonalityQuiz(day);
    AddDateAppButton(day);
  }
  day.play.onClick.Add(InOrder({Hiding(startScreen), Showing(level)}));
  return day;
}

// Tied to the level and not to the Play button, so it also works on days that begin without a
// press.
void Day::OnPlay(Action action) const { WhenStarted(level, std::move(action)); }

void Day::AllowDirectPlay(Object& minigame, Objects rest) const {
  // Sits with the game manager, outside the level, so it does not depend on the minigame being
  // shown.
  auto& check = game.GetObject().Add<MinigameCheck>();
  check.miniGame = minigame;
  check.closeObjs = std::move(rest);
  minigame.Add<MinigameEndCheck>();
}

}  // namespace vow
