/*
 * Builds the ways a day can be judged: a stamp for a right or a wrong call, and the panels for a
 * win and a loss. Everything is built up front and handed to GameManager and LevelManager through
 * their fields, and those decide when it appears. The two panels come from different builders, but
 * both pass through Complete, so their sound, score effect and day number stay alike.
 */
#include "content/screens/Endings.h"

#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/Day.h"
#include "content/screens/WinPanel.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/verdict/VerdictFeedback.h"

namespace vow {
namespace {

// The stamp starts at "flight" and has "landing" as its target. The sound is tied to the screen
// being shown, so whoever shows the screen need not play it.
Object& AddVerdictStamp(const Day& day, const std::string& words, const Hue& hue, AudioClip sound) {
  Object& screen = AddScreen(day.Root(), "verdict", UiLayer::Hud);
  Object& flight = AddElement(screen, "flight", AtBottom(260, 760));
  flight.SetLocalEuler({0, 0, -20});
  // Shown within a screen that is itself hidden below, so showing the screen is enough to bring up
  // the stamp.
  AddStamp(flight, words, hue).Show();
  auto& effect = flight.Add<DecisionEffect>();
  effect.target = AddElement(screen, "landing", AtBottom(0, 470));
  effect.effectDuration = 0.14f;
  effect.easeType = Ease::InQuad;
  effect.closeTimer = 1.3f;
  SoundOnShow(screen, std::move(sound));
  screen.Hide();
  return screen;
}

Object& AddFailPanel(const Day& day) {
  const Panel panel = AddBackdrop(day.Root(), "fail panel");
  Object& body = *panel.body;
  AddRibbon(body, "Oh no!", AtCentre(0, 690, {720, 150}), hue::kRed);
  AddImage(body, "picture", Emoji{"💔"}, AtCentre(0, 220, Vec2(380))).GetObject().Add<Throb>();
  AddTitle(body, "Even the best judges have a bad day.", AtCentre(0, -130, {800, 190}), 62);
  AddButton(body, {.label = "Try again", .icon = icon::Video(), .throbs = true}, AtCentre(0, -440, {620, 180}),
            Call(day.flow, &LevelManager::RestartLevel));
  AddButton(body, {"Skip day", hue::kBlue, icon::Video()}, AtCentre(0, -660, {500, 140}),
            Call(day.flow, &LevelManager::SkipLevel));
  // The game gets the root, backdrop included, while the caller gets the body to add more to.
  day.game.FailUI = panel.root;
  return body;
}

/// What both panels have: a jingle, their push on the meters, and the day's number, which is returned.
Text& Complete(Object& body, bool won) {
  body.Add<GoodBadValueScreen>().Win = won;
  SoundOnShow(body, won ? sfx::Win() : sfx::Fail());
  // Right-aligned, with the number left-aligned beside it: this box ends at x = 10 and the
  // number's begins at x = 30, so the gap stays at 20 however many digits the day has.
  AddTitle(body, "Day", AtCentre(-90, 530, {200, 90}), 66).align = anchor::kRight;
  Text& number = AddTitle(body, "", AtCentre(230, 530, {400, 90}), 66);
  number.align = anchor::kLeft;
  return number;
}

}  // namespace

void AddEndings(const Day& day) {
  day.game.trueDecisionEffect = AddVerdictStamp(day, "GOOD CALL!", hue::kGreen, sfx::Right());
  day.game.falseDecisionEffect = AddVerdictStamp(day, "BAD CALL!", hue::kRed, sfx::Wrong());
  // Complete returns its number still empty; the flow manager holds it from here on.
  day.flow.winDayText = Complete(AddWinPanel(day), true);
  day.flow.failDayText = Complete(AddFailPanel(day), false);
}

}  // namespace vow
