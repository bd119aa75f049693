/*
 * Builds what lies over the scene during play: the money and ticket counters, the day banner, and
 * the skip and speed-up buttons. Each counter has a twin on the earning screen, and a Tally
 * watches the manager's amount every frame to keep the twin right and to celebrate a rise. The
 * buttons only call GameManager and LevelManager, which get references to the banner, the skip
 * panel and the speed-up button. The earning screen must exist before the counters are added.
 */
#include "content/screens/Hud.h"

#include "content/kit/sound/Sfx.h"
#include "content/screens/Day.h"
#include "engine/audio/AudioMixer.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/money/MoneyManager.h"
#include "game/core/money/TicketManager.h"

namespace vow {
namespace {

/// Keeps a counter's twin in step, and has both hop and chime when the amount rises.
class Tally : public Component {
 public:
  Pill counter, twin;
  // Read every frame, so the field must live as long as this component.
  const int* amount = nullptr;  ///< A field of one of the scene's managers.

 private:
  void OnLateUpdate() override {
    // On the first pass there is no earlier amount, so the twin gets its text without a hop or a
    // chime. After that, 60 to 120 does both, while 120 to 90 only changes the text.
    const std::optional<int> before = std::exchange(last_, *amount);
    if (before == last_) return;
    // Only the twin is written here; the counter's own text is handed to its manager by
    // AddCounters.
    twin.text->text = std::to_string(*amount);
    // The win panel has a show of its own.
    if (!before || *before > *amount || GameManager::instance->gameFinish) return;
    Mixer().PlayOneShot(sfx::Coin());
    for (const Pill& pill : {counter, twin}) {
      pill.root->SetLocalScale(1.25f);
      // Unscaled, so the hop still settles while a panel has time stopped.
      tween::Scale(*pill.root, 1, 0.6f).Ease(Ease::OutElastic).Unscaled();
    }
  }

  std::optional<int> last_;
};

/// Its twin stands over the earning screen's backdrop.
Text& AddCounter(const Frame& frame, const std::string& name, const char* emoji, const Place& place,
                 const int& amount) {
  auto& tally = frame.hud.Add<Tally>();
  tally.counter = AddPill(frame.hud, name, Emoji{emoji}, "", place);
  tally.twin = AddPill(*frame.earningScreen, name + " twin", Emoji{emoji}, "", place);
  // Keeps the address, so `amount` must be the manager's own field and never a temporary.
  tally.amount = &amount;
  // The twin gets no such button, as it already stands on the screen that this one opens.
  AddPlusButton(tally.counter, Showing(*frame.earningScreen));
  return *tally.counter.text;
}

void AddDayBanner(const Day& day) {
  constexpr Vec2 kSize{318, 116};
  Object& banner =
      AddImage(day.hud, "day banner", style::Glossy(hue::kPurple, kSize.y), AtTop(0, 82, kSize)).GetObject();
  Object& face =
      AddImage(banner, "face", style::Gradient(kWhite, 0xF3E8FF, style::kRound), AtCentre(0, 5, {286, 80})).GetObject();
  Text& text = AddLabel(face, "", Filling({20, 0}), 58);
  text.thickness = 0.045f;
  text.minFontSize = 20;
  day.flow.Menu = banner;
  day.flow.levelText = text;
  // The HUD around it is always shown, so the banner has to be hidden by itself.
  banner.Hide();
}

Object& AddSkipPanel(const Day& day) {
  const Panel panel =
      AddPanel(day.Root(), "skip panel",
               {.title = "Skip the day?", .size = {860, 760}, .hue = hue::kBlue, .layer = UiLayer::Pause});
  panel.close->onClick.Add(Call(day.game, &GameManager::CloseSkip));
  AddImage(*panel.body, "picture", Emoji{"🌙"}, AtTop(0, 120, Vec2(210)));
  AddLabel(*panel.body, "Go home early and come back tomorrow.", AtTop(0, 310, {700, 130}));
  AddButton(*panel.body, {"Skip day", hue::kBlue, icon::Video()}, AtBottom(0, 110, {560, 160}),
            Call(day.flow, &LevelManager::SkipLevel));
  return *panel.root;
}

}  // namespace

void AddCounters(const Frame& frame) {
  Place ticketPlace = kMoneyPlace;
  // Moves the tickets from -72 to -171; with pills 76 high, that leaves a gap of 23 between the
  // two.
  ticketPlace.at.y -= 99;
  frame.money.MainMenuMoneyText = AddCounter(frame, "money", "🪙", kMoneyPlace, frame.money.playerMoney);
  frame.tickets.ticketTXT = AddCounter(frame, "tickets", "🎟", ticketPlace, frame.tickets.ticket);
}

Ref<Object> AddDayHud(const Day& day) {
  AddDayBanner(day);

  // Built in direct play too, where only the button that opens it is left out.
  day.game.skipUI = AddSkipPanel(day);
  // Stays empty in direct play, so callers must check it before use.
  Ref<Object> skip;
  if (!IsDirectPlay()) {
    // Hangs from the level, so it does not show while the start screen is still waiting for Play.
    skip = AddSquareButton(AddScreen(day.level, "level hud", UiLayer::Hud), "Skip", icon::Skip(), hue::kGold,
                           {.anchor = anchor::kTopLeft, .at = {216, -84}, .size = Vec2(100)},
                           Call(day.game, &GameManager::OpenSkip))
               .GetObject();
  }

  Object& speedUp = AddButton(day.hud, {"Faster", hue::kBlue, icon::Skip()},
                              {.anchor = anchor::kTopRight, .at = {-190, -300}, .size = {330, 116}},
                              Call(day.game, &GameManager::SpeedTime))
                        .GetObject();
  KeepBubblesOff(speedUp);
  speedUp.Hide();
  day.game.speedUpButton = speedUp;
  return skip;
}

}  // namespace vow
