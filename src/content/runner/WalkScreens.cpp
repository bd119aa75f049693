/*
 * Builds the screens of the walk and wires their buttons to the game's controllers. The pace
 * controls are stored in the runner's fields, while the gift, offer and quiz cards are returned
 * hidden for a stop to show. The cards share one low panel, whose returned root is the card
 * itself, so showing or hiding that root leaves the screen around it alone. In the quiz, answers
 * go to the controller, which is given the question pages, two verdicts and the blurs that stand
 * in for a verdict.
 */
#include "content/runner/WalkScreens.h"

#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/DoubleTapGuard.h"
#include "content/kit/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "game/core/shell/Panels.h"
#include "game/runner/LieQuizController.h"
#include "game/runner/RunnerPart.h"
#include "game/runner/Runner_Money.h"

namespace vow {
namespace {

/// A panel that leaves the scene above it in view, and keeps clear of the banner advert. Its root is the card.
Panel AddLowPanel(Object& parent, const std::string& name, PanelLook look) {
  // `look` is a copy, so these settings override the caller's without changing them.
  look.layer = UiLayer::Level;
  look.closable = false;
  Panel panel = AddPanel(parent, name + " screen", look);
  panel.root->FindChild("backdrop")->Hide();
  // The screen stays shown for good, and the card inside it is what appears and disappears. Hiding
  // the screen as well would keep a shown card out of sight.
  panel.root->Show();
  Object& card = *panel.body->Parent();
  card.name = name;
  // The offset includes half the card's height: 120 + 310 = 430 for a card 620 high, so it follows
  // when a card is made taller.
  card.Get<UiRect>().SetPlace(AtBottom(0, 120 + look.size.y / 2, look.size));
  card.Add<PopIn>().sound = sfx::Pop();
  card.Hide();
  // The card has a pop of its own, so the one that came with the panel is switched off to keep the
  // two from playing together.
  panel.root->FindChild("pop")->Get<PopIn>().SetEnabled(false);
  panel.root = card;
  return panel;
}

Object& AddQuestion(Object& body, LieQuizController& quiz, const Fib& fib, int index, int count, Animator& heroine) {
  Object& page = AddElement(body, "question");
  page.Add<PopIn>().from = 0.85f;
  GuardAgainstDoubleTap(page);
  AddImage(page, "picture", Emoji{fib.emoji}, AtTop(-330, 90, Vec2(160)));
  AddLabel(page, fib.story, AtTop(100, 90, {660, 170}), 50);
  // Used only while the page is built, so capturing by reference is enough; the button keeps the
  // finished action.
  const auto react = [&](const char* gesture, const AudioClip& sound) {
    return InOrder({Gesturing(heroine, gesture), Sounding(sound)});
  };
  // The fib is the upper answer at index 1, 4, 7 and so on, and the lower one elsewhere, so the
  // right answer isn't always in the same place.
  const bool fibFirst = index % 3 == 1;
  // Colour and height follow the position, not the truth, so neither gives the answer away. The
  // upper answer is blue whichever it is.
  const auto add = [&](const std::string& label, const char* name, bool first, Action action) {
    AddButton(page, {.label = "“" + label + "”", .hue = first ? hue::kBlue : hue::kTeal, .name = name},
              AtTop(0, first ? 280 : 455, {860, 145}), std::move(action));
  };
  // Picking the fib is the right answer, and goes to OptionA. The gesture and sound come first in
  // the order, then the controller is told.
  add(fib.fib, "fib", fibFirst, InOrder({react("Happy", sfx::Right()), Call(quiz, &LieQuizController::OptionA)}));
  add(fib.truth, "truth", !fibFirst, InOrder({react("Shrug", sfx::Wrong()), Call(quiz, &LieQuizController::OptionB)}));
  AddLabel(page, std::to_string(index + 1) + " of " + std::to_string(count), AtBottom(0, 14, {300, 60}), 40);
  // Only the first page starts active; the others wait for their turn.
  page.SetActive(index == 0);
  return page;
}

constexpr Vec2 kBadgeSize{230, 230};
// Shared by the verdict's badge and its smudge, like the place of the words below, so that the
// clear result appears exactly where the blurred one was.
const Place kBadgePlace = AtTop(-300, 190, kBadgeSize);
const Place kWordsPlace = AtTop(130, 190, {600, 300});

struct Verdict {
  const char* emoji;
  const char* title;
  const char* words;
};

// A verdict page has two layers: an offer to see the result, and the clear result, hidden at
// first. Both ways on, "Walk on" and "No, thanks", end in Close.
Object& AddVerdict(Object& body, LieQuizController& quiz, const Verdict& verdict) {
  Object& page = AddElement(body, "verdict");
  page.Hide();
  GuardAgainstDoubleTap(page);
  Object& clear = AddElement(page, "clear");
  clear.Hide();
  clear.Add<PopIn>().sound = sfx::Sparkle();
  AddImage(clear, "badge", Emoji{verdict.emoji}, kBadgePlace);
  Object& words = AddElement(clear, "words", kWordsPlace);
  AddTitle(words, verdict.title, AtTop(0, 65, {600, 110}), 76);
  AddLabel(words, verdict.words, AtTop(0, 205, {580, 160}));
  AddButton(clear, {"Walk on"}, AtBottom(0, 110, {460, 150}), Call(quiz, &LieQuizController::Close));

  Object& offer = AddElement(page, "offer");
  // The button hands this page's own clear layer to the controller, so the controller needn't know
  // which verdict is being shown.
  AddButton(offer, {"See my result", hue::kGold, icon::Video()}, AtBottom(0, 170, {680, 150}),
            Call(quiz, &LieQuizController::SeeResult, Ref(clear)));
  AddTextButton(offer, "No, thanks", AtBottom(0, 30), Call(quiz, &LieQuizController::Close));
  // Both verdicts add their offer to this one list, so it holds two once the quiz card is built.
  quiz.closingObjs.emplace_back(offer);
  return page;
}

/// Smudges, where the verdict's badge and words will be.
void AddBlurs(Object& body, LieQuizController& quiz) {
  const auto smudge = [](Color color, Rect part, float softness) {
    return Coat{.source = RoundedRect{style::kRound, softness}, .color = color, .part = part};
  };
  quiz.resultBlur1 =
      AddImage(body, "blurred badge", {smudge(0xFFC94A, {Vec2(0.1f), Vec2(0.9f)}, 40)}, kBadgePlace).GetObject();
  // A child of the blurred badge, so it hides and shows along with it.
  AddTitle(*quiz.resultBlur1, "?", Filling(), 130, hue::kGold);
  quiz.resultBlur2 = AddImage(body, "blurred words",
                              {smudge(hue::kPurple.top, {{0.08f, 0.68f}, {0.92f, 0.88f}}, 26),
                               smudge(hue::kGrey.bottom, {{0.05f, 0.38f}, {0.95f, 0.48f}}, 20),
                               smudge(hue::kGrey.bottom, {{0.2f, 0.18f}, {0.8f, 0.28f}}, 20)},
                              kWordsPlace)
                         .GetObject();
  // Hidden until there is a verdict to cover, or they would lie over the questions.
  HideAll({quiz.resultBlur1, quiz.resultBlur2});
}

}  // namespace

void AddPaceControls(Object& parent, RunnerPart& runner) {
  Object& screen = AddScreen(parent, "pace");
  // The screen covers the view, but lets presses through to what lies behind it.
  screen.Add<UiGroup>().blocksPointer = false;

  Object& gauge = AddElement(screen, "pace gauge", AtBottom(0, 170, {700, 120}));
  gauge.Add<UI_Anims>();
  gauge.Hide();
  const Bar bar = AddBar(gauge, "bar", AtCentre(-50, 0, {580, 70}), hue::kGold, Emoji{"👟"});
  runner.runningFA = bar.root->Add<Slider>();
  runner.runningFA->fill = bar.fill;
  // The slider only displays the pace, so a finger on it must not drag it.
  runner.runningFA->interactable = false;
  runner.speedTXT = AddPlate(gauge, "speed", "0.0", AtCentre(290, 0, {190, 104}), hue::kPink);
  runner.sliderUI = gauge;
  // The quiz and talking stops copy this list when they are built, so the pace controls must be
  // made before the stops.
  runner.allUi = {gauge};

  runner.startTut = AddHint(screen, {.move = HintMove::Hold, .at = {30, -500}});
  runner.startTut->Hide();

  runner.showInfo = true;
  runner.infoUi = AddElement(screen, "info");
  runner.infoUi->Hide();
  auto& info = runner.infoUi->Add<InfoPanelController>();
  // The opening words get three seconds of reading time.
  info.readTime = 3;
  info.panel = AddBanner(*runner.infoUi, "Off to the wedding! 💒");
  info.panel->Add<UI_Anims>();
  info.panel->Hide();
}

Template CoinFlight(int coins) {
  // Nothing is built yet: the template holds the number by value and makes a new screen with its
  // own coins each time it is instantiated.
  return [coins](Object& parent) -> Object& {
    Object& screen = AddScreen(parent, "coin flight", UiLayer::Hud);
    auto& flight = screen.Add<Runner_MoneyEffect>();
    for (int i = 0; i < coins; ++i) {
      // In radians, about 137.5 degrees, so successive coins spread round a circle of radius 70
      // without falling into rows. Coin 0 is at (0, 70) and coin 1 near (47, -52).
      const auto turn = 2.4f * float(i);
      const Place place = AtCentre(70 * std::sin(turn), 70 * std::cos(turn), Vec2(90));
      Object& icon = AddImage(screen, "flying coin", Emoji{"🪙"}, place).GetObject();
      icon.SetLocalScale(0.6f);
      icon.Hide();
      // The coins are hidden but listed, in order, for the effect to bring out.
      flight.moneyUi.emplace_back(icon);
    }
    return screen;
  };
}

// `coins` is only printed here. Paying them is up to `take`, so the caller must use the same
// number for both.
Object& AddGiftCard(Object& parent, std::string note, int coins, Action take) {
  const Panel panel = AddLowPanel(parent, "gift card", {.title = "A gift!", .size = {900, 620}, .hue = hue::kPink});
  AddLabel(*panel.body, std::move(note), AtTop(0, 65, {780, 130}));
  AddTitle(*panel.body, "🪙 +" + std::to_string(coins), AtTop(0, 215, {600, 140}), 104, hue::kGold);
  AddButton(*panel.body, {.label = "Take it", .throbs = true}, AtBottom(0, 90, {480, 150}), std::move(take));
  return *panel.root;
}

Object& AddOfferCard(Object& parent, const Offer& offer, Action accept, Action refuse) {
  const Panel panel = AddLowPanel(parent, "offer card", {.title = offer.title, .size = {900, 660}, .hue = hue::kTeal});
  AddImage(*panel.body, "picture", offer.picture, AtTop(-290, 50, Vec2(170)));
  AddLabel(*panel.body, offer.pitch, AtTop(95, 40, {560, 200}));
  AddButton(*panel.body, {.label = offer.accept, .throbs = true}, AtBottom(0, 230, {560, 150}), std::move(accept));
  // The name stays the same whatever the label says, so the button can be found by it in each
  // offer.
  AddButton(*panel.body, {.label = offer.refuse, .hue = hue::kRed, .name = "No, thanks"}, AtBottom(0, 60, {420, 120}),
            std::move(refuse));
  return *panel.root;
}

Object& AddQuizCard(Object& parent, const std::vector<Fib>& fibs, Animator& heroine) {
  const Panel panel = AddLowPanel(parent, "quiz card", {.title = "Spot the fib!", .size = {980, 740}});
  // On the card itself, so the controller goes with it when the card is hidden.
  auto& quiz = panel.root->Add<LieQuizController>();
  const int count = int(fibs.size());
  for (int i = 0; i < count; ++i) {
    // Added in the order of `fibs`, which the "1 of 3" labels also follow.
    quiz.questions.emplace_back(AddQuestion(*panel.body, quiz, At(fibs, i), i, count, heroine));
  }
  quiz.resultA =
      AddVerdict(*panel.body, quiz, {"🐑", "Too trusting!", "You would believe anyone. Read today's file twice."});
  quiz.resultB = AddVerdict(*panel.body, quiz, {"🦉", "Fib finder!", "No tall tale will get past your desk."});
  // Made after the verdicts, and so added to the body later than the pages they belong over.
  AddBlurs(*panel.body, quiz);
  AddRoundButton(*panel.root, "Close", icon::Cross(), hue::kRed,
                 {.anchor = anchor::kTopRight, .at = {-36, -10}, .size = Vec2(104)},
                 Call(quiz, &LieQuizController::Close));
  return *panel.root;
}

}  // namespace vow
