/*
 * Builds the settings panel, with its button on the HUD, and the "no internet" panel behind its
 * last row. The rows share one layout, and their controls call GameManager, which is also given
 * the on and off buttons so that it can show the right one. The connection row is the exception:
 * it closes the settings and then hands over to a checker with a panel of its own.
 */
#include "content/screens/Settings.h"

#include "content/screens/Day.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shell/MenuControls.h"
#include "game/services/InternetConnectionChecker.h"

namespace vow {
namespace {

// Shared by the controls of all the rows, which also makes the On and Off buttons cover exactly
// the same spot.
constexpr Place kRowControl{.anchor = anchor::kRight, .at = {-135, 0}, .size = {220, 96}};

Object& AddRow(const Panel& panel, int index, const std::string& title, const char* emoji) {
  // Rows are 165 apart and 140 high, which leaves 25 between them: index 0 is at 85, index 3 at
  // 580. The panel's height does not follow from this, so a further row needs a taller panel.
  Object& row = AddImage(*panel.body, title, style::Well(), AtTop(0, 85 + 165 * float(index), {790, 140})).GetObject();
  AddImage(row, "icon", Emoji{emoji}, {.anchor = anchor::kLeft, .at = {80, 0}, .size = Vec2(92)});
  AddLabel(row, title, {.anchor = anchor::kLeft, .at = {330, 0}, .size = {350, 80}}, 50).align = anchor::kLeft;
  return row;
}

/// Two buttons in one place, of which the game shows the one that tells how things stand.
std::pair<Ref<Object>, Ref<Object>> AddOnOff(Object& row, Action turnOn, Action turnOff) {
  // The label tells the present state and the press changes it, which is why the button that reads
  // "On" is given `turnOff`.
  Object& on = AddButton(row, {"On", hue::kGreen}, kRowControl, std::move(turnOff)).GetObject();
  Object& off = AddButton(row, {"Off", hue::kGrey}, kRowControl, std::move(turnOn)).GetObject();
  // Without this both would show at once, one on top of the other, until the game chose.
  off.Hide();
  return {on, off};
}

void AddLanguages(Object& row) {
  auto& languages = row.Add<LocalizationManager>();
  Button& english = AddButton(row, {"English", hue::kBlue}, kRowControl);
  const Ref tick = AddImage(english.GetObject(), "tick", style::Outlined(icon::Tick(), hue::kGreen.outline),
                            {.anchor = anchor::kTopRight, .at = {-10, -6}, .size = Vec2(64)})
                       .GetObject();
  languages.tick = {tick};
  // Added after the button is made, because the call carries the tick, and the tick is a child of
  // that button.
  english.onClick.Add(Call(languages, &LocalizationManager::SelectUI, tick));
}

InternetConnectionChecker& AddConnectionCheck(const Day& day) {
  // Lives with the game manager and not on the panel, so it can work while the panel is hidden.
  auto& checker = day.game.GetObject().Add<InternetConnectionChecker>();
  const Panel panel = AddPanel(
      day.Root(), "no internet",
      {.title = "No internet", .size = {860, 860}, .hue = hue::kRed, .layer = UiLayer::Popups, .closable = false});
  AddImage(*panel.body, "picture", Emoji{"📡"}, AtTop(0, 110, Vec2(200)));
  AddLabel(*panel.body, "The weddings go on without it!", AtTop(0, 270));
  AddButton(*panel.body, {"Try again", hue::kBlue, icon::Retry()}, AtBottom(0, 280, {620, 150}),
            Call(checker, &InternetConnectionChecker::TryAgain));
  AddButton(*panel.body, {"Play offline", hue::kGreen, icon::Play()}, AtBottom(0, 95, {620, 150}),
            Call(checker, &InternetConnectionChecker::PlayOffline));
  checker.popUp = panel.root;
  return checker;
}

}  // namespace

void AddSettings(const Day& day) {
  GameManager& game = day.game;
  AddSquareButton(day.hud, "Settings", icon::Gear(), hue::kBlue,
                  {.anchor = anchor::kTopLeft, .at = {84, -84}, .size = Vec2(100)},
                  Call(game, &GameManager::OpenSettings));
  const Panel panel = AddPanel(day.Root(), "settings",
                               {.title = "Settings", .size = {880, 890}, .hue = hue::kBlue, .layer = UiLayer::Pause});
  // Closing goes through the game as opening does, so that it knows of both.
  panel.close->onClick.Add(Call(game, &GameManager::CloseExit));
  game.SettingsUI = panel.root;

  // The pair comes back as on, then off, and must be tied in that order, or the game would show
  // the wrong button.
  std::tie(game.soundOpenImg, game.soundCloseImg) = AddOnOff(
      AddRow(panel, 0, "Sound", "🔊"), Call(game, &GameManager::OpenSound), Call(game, &GameManager::CloseSound));
  std::tie(game.hapticOpenImg, game.hapticCloseImg) = AddOnOff(
      AddRow(panel, 1, "Vibration", "📳"), Call(game, &GameManager::OpenHaptic), Call(game, &GameManager::CloseHaptic));
  AddLanguages(AddRow(panel, 2, "Language", "💬"));
  // A probe that gets through sets the game running, so the panel must not be left open over it.
  AddButton(AddRow(panel, 3, "Connection", "🌐"), {"Check", hue::kPurple}, kRowControl,
            InOrder({Call(game, &GameManager::CloseExit),
                     Call(AddConnectionCheck(day), &InternetConnectionChecker::TryAgain)}));

  Text& version = AddLabel(*panel.body, "Vow or Never 1.0", AtBottom(0, 30), 34, hue::kGrey.lip);
  version.GetObject().Add<versionNum>().text = version;
}

}  // namespace vow
