/*
 * Builds two dates for every suitor at load, as hidden set-ups, and hands them to that suitor's
 * entry in the dating app. Showing a set-up brings the café with it. Within a date, each answer
 * button carries its own bubbles, cameras and either the next question or an end, so the
 * conversation is a graph laid out in advance. The café, the heroine and the two ending panels are
 * shared by all dates, while partner, cameras and questions belong to a single one.
 */
#include "content/cast/Heroine.h"
#include "content/cast/stories/Suitors.h"
#include "content/days/Days.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/props/Props.h"
#include "content/screens/Day.h"
#include "content/screens/dating/DateDressUp.h"
#include "content/screens/dating/DatingApp.h"
#include "content/sets/Cafe.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/flow/LevelManager.h"
#include "game/wardrobe/closet/Appearances.h"
#include "game/wardrobe/dating/DateCloset.h"
#include "game/wardrobe/dating/DateTalk.h"
#include "game/wardrobe/dating/MatchList.h"

// The heroine's day off: the dating app, the date closet and a table for two at the park café.
namespace vow {
namespace {

constexpr float kTalkSeconds = 3.5f;  ///< For each line of an answer.
constexpr float kSeatedHead = 1.0f;   ///< Height of a seated head, in metres.

// One pair of panels serves all the dates, so their words can't name a suitor.
struct Endings {
  Ref<Object> good, bad;
};

/// `table` is where hearts fly up from after a good date.
Endings AddEndings(Object& root, Object& table) {
  const Panel good =
      AddPanel(root, "good date", {.title = "What a date!", .size = {860, 760}, .hue = hue::kPink, .closable = false});
  AddImage(*good.body, "hearts", Emoji{"💕"}, AtTop(0, 200, Vec2(240)));
  AddLabel(*good.body, "You two can't stop smiling!", AtBottom(0, 170, {740, 140}), 52);
  // OnRequest leaves the start to the Play call below, so no hearts fly while the scene is being
  // built.
  ParticleSystem& hearts = AddEffect(table, effect::HeartBurst().OnRequest(), {0, 1.3f, 0});
  SoundOnShow(*good.root, sfx::Applause());
  WhenShown(*good.root, [&hearts] {
    hearts.Play();
    TheHaptics().Play(haptic::kMedium);
  });

  const Panel bad =
      AddPanel(root, "bad date", {.title = "Oh dear...", .size = {860, 760}, .hue = hue::kPurple, .closable = false});
  AddImage(*bad.body, "heart", Emoji{"💔"}, AtTop(0, 200, Vec2(240)));
  AddLabel(*bad.body, "Never mind! Plenty more hearts in the app.", AtBottom(0, 170, {740, 140}), 52);
  SoundOnShow(*bad.root, sfx::Fail());
  WhenShown(*bad.root, [] { TheHaptics().Play(haptic::kHeavy); });
  return {good.root, bad.root};
}

// Sitting is set as the rest pose, not played as a gesture, so it is what the figure returns to
// between lines. The seat height must match the café's chairs, hence the shared constant.
void Seat(const Figure& figure) {
  figure.root->Get<Poser>().seatHeight = props::kSeatHeight;
  figure.animator->SetRest("Sit");
}

// What the dates have in common. It is passed by const reference, and each date adds its own
// objects under its own set-up.
struct Table {
  Cafe cafe;
  Figure heroine;
  Endings endings;
};

/// One date: the partner at the table, three cameras, the opening line and the questions.
Object& AddDate(const Table& table, Object& dates, const cast::Suitor& suitor, const cast::DateScript& script,
                Tinder_MatchedListElementController& person, bool second) {
  Object& setUp = dates.AddChild(suitor.person.name + (second ? "'s second date" : "'s first date"));
  setUp.Hide();
  // The café is shown along with the set-up, so whoever starts a date needs to show only one
  // object.
  ShowWith(setUp, *table.cafe.root);
  if (second) {
    ShowWith(setUp, *table.cafe.candle);
    ShowWith(setUp, *table.cafe.lights);
    // The second date is in the evening.
    setUp.Add<Lighting>(Light{.sun = {0.34f, 0.2f, 0.08f},
                              .sky = {0.74f, 0.64f, 0.86f},
                              .ground = {0.8f, 0.6f, 0.68f},
                              .rim = {0.5f, 0.32f, 0.24f},
                              .haze = {1, 0.76f, 0.72f, 0.24f}});
  }
  // Built anew for each date and kept under the set-up, so a suitor's two dates have two separate
  // figures and neither is seen during the other.
  const Figure partner = BuildFigure(setUp, suitor.person, Cafe::kTheirSeat, Cafe::kTheirYaw);
  Seat(partner);

  auto& date = setUp.Add<Tinder_StartDate>();
  date.anim = partner.animator;
  date.normalCam = AddVirtualCamera(setUp, "wide", {0.25f, 1.35f, -5.4f}, {-0.06f, 1.2f, 0}, 40).GetObject();
  // No blend into the wide shot, so the date opens with a cut. The two closer cameras glide in
  // over 0.6 seconds.
  date.normalCam->Get<VirtualCamera>().blendIn = 0;
  // With a seated head 1.0 above the seat point and 0.15 taken off below, each camera aims 0.85
  // above the seat, a little under the face.
  const Vec3 herHead = Cafe::kHerSeat + Vec3(0, kSeatedHead, 0), theirHead = Cafe::kTheirSeat + Vec3(0, kSeatedHead, 0);
  date.partnerCam = AddHiddenCamera(setUp, "on them", {-1.3f, 1.45f, -2.2f}, theirHead - Vec3(0, 0.15f, 0), 42, 0.6f);
  date.femaleCam = AddHiddenCamera(setUp, "on her", {1.3f, 1.45f, -2.2f}, herHead - Vec3(0, 0.15f, 0), 42, 0.6f);

  Object& bubbles = AddScreen(setUp, "bubbles", UiLayer::Bubbles);
  Object& choices = AddScreen(setUp, "answers");
  date.talkBubble = AddBubble(bubbles, partner, script.opening);
  Object& leaving = setUp.AddChild("way out", {4.5f, 0, 2.5f});

  std::vector<Ref<Object>> questions;
  // All questions are made before any answer, because an answer may lead to a later one. An answer
  // to question 0 whose next is 2 needs questions[2] to be there already.
  for (size_t q = 0; q < script.questions.size(); ++q) {
    Object& question = AddElement(choices, "question " + std::to_string(q + 1));
    question.Add<Tinder_ConversationParent>();
    question.Hide();
    questions.emplace_back(question);
  }
  // A script must have at least one question, since front() on an empty vector is undefined.
  date.firstQuestion = questions.front();

  for (size_t q = 0; q < script.questions.size(); ++q) {
    const auto& answers = script.questions[q];
    for (size_t a = 0; a < answers.size(); ++a) {
      const cast::DateAnswer& answer = answers[a];
      // Places the first answer at the top. With three answers the heights are 530, 340 and 150; a
      // step of 190 against a button height of 165 leaves a gap of 25.
      const float y = 150 + 190 * float(answers.size() - 1 - a);
      Button& button = AddButton(*questions[q], {.label = answer.choice, .hue = hue::kPink, .name = answer.choice},
                                 AtBottom(0, y, {900, 165}));
      auto& option = button.GetObject().Add<Tinder_Conversation>();
      button.onClick.Add(Call(option, &Tinder_Conversation::Option));
      button.onClick.Add([] { TheHaptics().Play(haptic::kLight); });
      // Reported only from a first date, and only by a good answer that ends it. A good answer
      // that leads on to another question does not count yet.
      if (!second && answer.next == cast::DateAnswer::kEnds && answer.good) {
        button.onClick.Add(Call(person, &Tinder_MatchedListElementController::NiceDate));
      }
      option.talkAmount = kTalkSeconds;
      // An answer that ends the date leaves nextQuestion unset. For the others, at() throws on an
      // index beyond the list instead of reading past it.
      if (answer.next != cast::DateAnswer::kEnds) option.nextQuestion = questions.at(answer.next);
      option.leaveTable = answer.leaves;
      option.badDate = !answer.good;
      // Each option gets both panels, whatever its answer, and badDate says which way it counts.
      option.goodDateUI = table.endings.good;
      option.badDateUI = table.endings.bad;
      option.femaleCamera = date.femaleCam;
      option.personCamera = date.partnerCam;
      option.femaleTalkBubble = AddBubble(bubbles, table.heroine, answer.her);
      option.personTalkBubble = AddBubble(bubbles, partner, answer.reply);
      option.femaleAnim = table.heroine.animator;
      option.personAnim = partner.animator;
      option.femaleAnimName = "Talk";
      // Sad only when the answer is bad and also ends the date. A bad answer with a further
      // question still gets "Talk", as does every good one.
      option.personAnimName = answer.good || answer.next != cast::DateAnswer::kEnds ? "Talk" : "SadTalk";
      option.person = partner.root;
      option.tableLeavePos = leaving;
    }
  }
  return setUp;
}

}  // namespace

void DatingScene(Scene& scene) {
  const Frame frame = BuildFrame(scene, music::Romance());
  // The scene loads again after every date, and no level has begun.
  frame.flow.reportsStart = false;
  // While the app fills the screen the camera looks at nothing.
  AddVirtualCamera(frame.Root(), "app camera", {0, -600, 0}, {0, -600, 10});

  const auto& suitors = cast::Suitors();
  const Cafe cafe = BuildCafe(frame.Root());
  Table table{.cafe = cafe,
              .heroine = BuildDateHeroine(frame.Root(), Cafe::kHerSeat, Cafe::kHerYaw),
              .endings = AddEndings(frame.Root(), *cafe.root)};
  // The heroine is seated once here because all dates use the same figure. Partners are seated as
  // each date is built.
  Seat(table.heroine);

  const DatingApp app = BuildDatingApp(frame, suitors);
  // The closet is given the appearance of the very figure at the table, so there is no second
  // heroine to keep in the same clothes.
  BuildDateCloset(frame, table.heroine.root->Get<Date_MainCharacterAppearance>());

  Object& dates = frame.Root().AddChild("dates");
  for (size_t i = 0; i < suitors.size(); ++i) {
    // People and suitors are matched by index, so the app must list its entries in the order of
    // `suitors`, one for each.
    Tinder_MatchedListElementController& person = *app.people[i];
    // Both dates are built whether or not the second is ever reached. The flag adds the evening
    // light, the candle and the lights, and it keeps the second date from reporting a nice date.
    person.thePerson = AddDate(table, dates, suitors[i], suitors[i].first, person, false);
    person.theSecondPerson = AddDate(table, dates, suitors[i], suitors[i].second, person, true);
  }
}

}  // namespace vow
