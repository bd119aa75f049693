/*
 * Builds a quiz of five two-answer questions that stands between the start screen and the play
 * button. A PersonalityTestManager in the scene holds the panel, and a PersonalityManager on the
 * panel holds the question card, the blurred result and the real one. The answers lead from page
 * to page, and those of the last page also complete the test. Both ways out run one shared close
 * action, which brings the play button back.
 */
#include "content/screens/menus/PersonalityQuiz.h"

#include "content/kit/effects/Effects.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/Day.h"
#include "game/wardrobe/quiz/Personality.h"

namespace vow {
namespace {

struct Question {
  const char* emoji;
  const char* text;
  const char* calm;
  const char* daring;
};

constexpr std::array<Question, 5> kQuestions{{
    {"🎂", "The wedding cake starts to topple. You...", "Hand out spoons", "Dive for it!"},
    {"🐐", "A goat has eaten the rings. What now?", "We wait. Tea?", "Follow that goat!"},
    {"🧳", "Pick your dream honeymoon.", "A very long nap", "Volcano surfing"},
    {"💐", "The bouquet flies straight at you!", "Step politely aside", "Backflip and catch"},
    {"🎤", "The band has not turned up. You...", "Hum, softly", "Grab the bagpipes"},
}};

constexpr Vec2 kCardSize{900, 1100};

Object& AddCard(Object& parent, std::string name, std::string title, const Hue& hue) {
  Object& card = AddImage(parent, std::move(name), style::Card(64, hue.top), {.size = kCardSize}).GetObject();
  AddRibbon(card, std::move(title), AtTop(0, 0, {600, 130}), hue);
  return card;
}

// Places one of a page's two answers: the upper sits 330 from the bottom, the lower 135. The
// caller must still fill in the links to the other answer and to the next page.
PersonalityButton& AddAnswer(Object& page, const char* label, bool onTop) {
  Button& button =
      AddButton(page, {label, onTop ? hue::kPurple : hue::kBlue}, AtBottom(0, onTop ? 330 : 135, {700, 156}));
  auto& answer = button.GetObject().Add<PersonalityButton>();
  button.onClick.Add(Call(answer, &PersonalityButton::NextQuestion));
  return answer;
}

/// From the last page to the first, as each leads to the next.
void AddQuestions(Object& card, const Action& complete) {
  // Empty on the first pass, which builds the last question. That is how the answers there are
  // known to end the quiz.
  Ref<Object> next;
  // The index is signed because the loop ends by going below zero, which an unsigned one never
  // does.
  for (int index = int(kQuestions.size()) - 1; index >= 0; --index) {
    const Question& question = kQuestions[index];
    Object& page = AddElement(card, "question");
    // Only the first question starts active, although it is built last.
    page.SetActive(index == 0);
    SoundOnShow(page, sfx::Page());
    AddLabel(page, fmt::format("Question {} of {}", index + 1, kQuestions.size()), AtTop(0, 125), 40, hue::kPink.lip);
    AddImage(page, "picture", Emoji{question.emoji}, AtTop(0, 305, Vec2(250))).GetObject().Add<PopIn>();
    AddLabel(page, question.text, AtTop(0, 550, {780, 180}), 60);

    // The calm answer is on top for questions 1, 3 and 5 and below for 2 and 4, so its position
    // doesn't give away which kind it is.
    PersonalityButton& calm = AddAnswer(page, question.calm, index % 2 == 0);
    PersonalityButton& daring = AddAnswer(page, question.daring, index % 2 != 0);
    calm.isCalm = true;
    // Each answer knows its neighbour, so both must exist before either link is set.
    calm.secondBtn = daring.GetObject();
    daring.secondBtn = calm.GetObject();
    for (PersonalityButton* answer : {&calm, &daring}) {
      answer->nextQuestion = next;
      // Either answer on the last page completes the test, and this is added to the click after
      // NextQuestion.
      if (!next) answer->GetObject().Get<Button>().onClick.Add(complete);
    }
    next = page;
  }
}

void AddBlurredResult(Object& parent, PersonalityManager& quiz) {
  Object& card = AddCard(parent, "blurred result", "You are...", hue::kPink);
  card.Hide();
  card.Add<PopIn>().sound = sfx::DrumRoll();
  // The smudges lie about where AddVerdict puts its picture, title and words, so the card looks
  // like the real result out of focus. The corner measure follows the height: 24 for the bar that
  // is 80 high.
  const auto smudge = [&](Color color, float y, Vec2 size) {
    AddImage(card, "smudge", {{.source = RoundedRect{style::kRound, size.y * 0.3f}, .color = color}},
             AtTop(0, y, size));
  };
  smudge(0xFFC060, 310, Vec2(280));
  smudge(0xB88CFF, 560, {560, 80});
  smudge(0xC9B4CC, 680, {700, 44});
  smudge(0xC9B4CC, 750, {520, 44});
  AddTitle(card, "?", AtTop(0, 310, Vec2(260)), 190, hue::kGold);
  quiz.resultBlur = card;
  quiz.rvButton = AddButton(card, {.label = "Reveal", .icon = icon::Video(), .throbs = true},
                            AtBottom(0, 150, {560, 170}), Call(quiz, &PersonalityManager::RevealBTN))
                      .GetObject();
}

// Both verdicts use the same places on the same card, so only one can be readable at a time.
Object& AddVerdict(Object& card, const char* emoji, const char* title, const char* words, const Hue& hue) {
  Object& verdict = AddElement(card, title);
  AddImage(verdict, "picture", Emoji{emoji}, AtTop(0, 310, Vec2(290)));
  AddTitle(verdict, title, AtTop(0, 560), 92, hue);
  AddLabel(verdict, words, AtTop(0, 720, {760, 190}), 50);
  return verdict;
}

void AddResult(Object& parent, PersonalityManager& quiz, const Action& close) {
  Object& card = AddCard(parent, "result", "You are...", hue::kPink);
  card.Hide();
  // Being shown is not enough to make this card visible: it must also be scaled up from 0.
  card.SetLocalScale(0);
  SoundOnShow(card, sfx::ChapterFanfare());
  AddUiEffect(card, effect::Glow(), AtTop(0, 310), 0.7f);
  quiz.realResult = card;
  quiz.calmTXT = AddVerdict(card, "🍵", "A Calm Soul", "The roof could fly off mid-vow, and you would admire the view.",
                            hue::kTeal);
  quiz.adventurerTXT = AddVerdict(card, "🚀", "An Adventurer",
                                  "You would marry a couple in mid-air, then ask about parachutes.", hue::kGold);
  AddButton(card, {"That's me!"}, AtBottom(0, 150, {560, 170}), close);
}

}  // namespace

void AddPersonalityQuiz(const Day& day) {
  // On any other scene, or once the test has been taken, nothing is built and the play button is
  // left alone.
  if (day.scene.Index() != PersonalityTestManager::kScene || PersonalityTestManager::HasTakenTest()) return;
  Object& notice =
      AddImage(day.startScreen, "quiz notice", style::Card(48, hue::kPink.top), AtBottom(0, 410, {820, 170}))
          .GetObject();
  AddLabel(notice, "💌 A quiz is on its way...", Filling({30, 0}), 56);
  notice.Add<Throb>().amount = 0.02f;
  // From here on the day can't be started until the close action below shows this button again. A
  // new way out of the quiz must run that action too.
  day.play.GetObject().Hide();

  Image& backdrop =
      AddImage(AddScreen(day.Root(), "quiz screen", UiLayer::Panels), "personality quiz", style::Flat(0x35175C));
  // The backdrop starts fully transparent but already blocks the pointer, so while it is shown,
  // touches don't reach the start screen behind it.
  backdrop.color.a = 0;
  backdrop.blocksPointer = true;
  Object& panel = backdrop.GetObject();
  panel.Hide();
  // The offer sits on an object of its own, not on the panel, which starts hidden.
  auto& offer = day.scene.Add("quiz offer").Add<PersonalityTestManager>();
  offer.panel = panel;

  auto& quiz = panel.Add<PersonalityManager>();
  quiz.bg = AddCard(panel, "questions", "Who are you?", hue::kPink);
  quiz.bg->SetLocalScale(0);
  AddQuestions(*quiz.bg, Call(offer, &PersonalityTestManager::CompleteTest));

  Object& results = AddElement(panel, "results");
  Button& cross = AddRoundButton(panel, "Close", icon::Cross(), hue::kRed, AtCentre(440, kCardSize.y / 2, Vec2(104)));
  // The cross and the result's own button share this. ExitBTN comes first, then the quiz's
  // remaining parts and the notice are hidden, and the play button appears last. The cross and the
  // results must already exist, since the action refers to both.
  const Action close = InOrder({Call(quiz, &PersonalityManager::ExitBTN), Hiding(cross.GetObject()), Hiding(results),
                                Hiding(notice), Showing(day.play.GetObject())});
  cross.onClick.Add(close);
  // It waits for the card to have grown.
  cross.GetObject().SetLocalScale(0);
  // After a wait of 0.8 seconds the cross grows for 0.2, so it is at full size one second after
  // the panel starts. Unscaled time keeps this going while the game's clock is slowed or stopped.
  WhenStarted(panel, [&cross] { tween::Scale(cross.GetObject(), 1, 0.2f).Delay(0.8f).Unscaled(); });
  AddBlurredResult(results, quiz);
  AddResult(results, quiz, close);
}

}  // namespace vow
