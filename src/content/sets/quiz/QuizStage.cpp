/*
 * Builds the quiz studio, seats the couple in it and connects the CoupleMatchTrend quiz to its
 * buttons, signs, poses and cameras. Pressing a question calls the quiz; AnswerSigns then only
 * watches each partner's animator and shows what it finds there, so the signs need no call from
 * the quiz. The verdict page calls the quiz first and then shows the matching scene of joy or
 * sorrow. The partners have to be built before the pages and signs, which hold on to their
 * animators and heads.
 */
#include "content/sets/quiz/QuizStage.h"

#include "content/cast/Actor.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/effects/EmojiBurst.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/sound/Voice.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Furniture.h"
#include "content/sets/Room.h"
#include "content/sets/quiz/QuizShapes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Lighting.h"
#include "engine/ui/Canvas.h"

namespace vow {
namespace {

using namespace quiz;

constexpr float kApart = 0.45f;    ///< From the middle to each stool.
constexpr float kSignOut = 0.78f;  ///< From the middle to each sign.
// The size of a sign's canvas in its own units, shown kSignWidth across: a picture of 200 units
// comes out about 0.33 wide.
constexpr Vec2 kSignUnits{300, 300};

/// Shows its partner's answer while the animator holds "Yes" or "No", and pops a heart or a laugh when the two agree
/// or differ. It decides nothing.
class AnswerSigns : public Component {
 public:
  // One partner's sign: whose animator to watch, and the three pictures of which one is shown at a
  // time.
  struct Sign {
    Ref<Animator> partner;
    Ref<Object> yes, no, waiting;
  };
  std::array<Sign, 2> signs;
  Ref<Object> agree, differ;
  Ref<AudioSource> ding;

 private:
  // Reads the answers afresh on each update and reacts only when both have just come in. With 1
  // and 0 nothing pops; when the second turns to 1 they agree and the heart shows, once. As soon
  // as either goes back to 0, `shown_` clears and the next question can pop again. An answer that
  // flips straight from yes to no changes its sign but makes no new pop.
  void OnUpdate() override {
    std::array<int, 2> answers{};  // 1 for yes, -1 for no, 0 for none.
    for (std::size_t i = 0; i < signs.size(); ++i) {
      const Sign& sign = signs[i];
      // If both flags were set, "Yes" would win.
      answers[i] = sign.partner->GetBool("Yes") ? 1 : sign.partner->GetBool("No") ? -1 : 0;
      sign.yes->SetActive(answers[i] == 1);
      sign.no->SetActive(answers[i] == -1);
      sign.waiting->SetActive(answers[i] == 0);
    }
    const bool answered = answers[0] != 0 && answers[1] != 0;
    if (answered && !shown_) {
      (answers[0] == answers[1] ? agree : differ)->Show();
      ding->Play();
      TheHaptics().Play(haptic::kLight);
    }
    shown_ = answered;
  }

  // Whether both had answered at the last update; without it the burst and the ding would start
  // again on every update.
  bool shown_ = false;
};

AnswerSigns::Sign AddSign(Object& post, Animator& partner) {
  Object& face = AddWorldCanvas(post, "sign", kSignUnits, kSignWidth);
  // 0.01 in front of the disc in SignPost(), whose face is at 0.03, so the pictures aren't hidden
  // inside it.
  face.SetLocalPosition({0, kSignHeight, 0.02f});
  AnswerSigns::Sign sign{.partner = partner};
  sign.waiting = AddImage(face, "waiting", Emoji{"❔"}, AtCentre(0, 0, Vec2(200))).GetObject();
  Object& yes = AddElement(face, "yes");
  AddImage(yes, "tick", Emoji{"✅"}, AtCentre(0, -40, Vec2(170)));
  AddTitle(yes, "YES", AtCentre(0, 90, {280, 90}), 80, hue::kGreen);
  Object& no = AddElement(face, "no");
  AddImage(no, "cross", Emoji{"❌"}, AtCentre(0, -40, Vec2(170)));
  AddTitle(no, "NO", AtCentre(0, 90, {280, 90}), 80, hue::kRed);
  // Each answer pops in with a sound when it is shown. Both start hidden, which leaves the
  // question mark up until there is an answer.
  for (Object* side : {&yes, &no}) {
    side->Add<PopIn>().sound = sfx::Pop();
    side->Hide();
  }
  sign.yes = yes;
  sign.no = no;
  return sign;
}

// Puts a stool and its sitter at the same spot on the stage, the sitter turned 180 degrees to face
// -z. The pose gets the seat height that Stool() is built with, so the figure neither hovers nor
// sinks.
Actor AddPartner(Object& minigame, const Person& person, float x) {
  AddModel(minigame, "quiz stool", [] { return Stool(0xB08CFF); }, {x, kStageHeight, 0});
  const Actor partner(BuildFigure(minigame, person, {x, kStageHeight, 0}, 180), minigame);
  partner.animator->SetRest("Sit");
  partner.root->Get<Poser>().seatHeight = props::kSeatHeight;
  return partner;
}

// Makes three pages of two questions each, then the verdict page with its two outcomes.
void AddPages(Object& opening, CoupleMatchTrend& quiz, const QuizQuestions& questions, const Figure& him,
              const Figure& her) {
  using Question = void (CoupleMatchTrend::*)();
  // In the same order as `questions`, since one index picks both the text and the call. Page 1
  // takes entries 2 and 3: IsMoneyImportant and FriendEx.
  constexpr std::array<Question, 6> kAsks{&CoupleMatchTrend::CheatedBefore,    &CoupleMatchTrend::MissYourEx,
                                          &CoupleMatchTrend::IsMoneyImportant, &CoupleMatchTrend::FriendEx,
                                          &CoupleMatchTrend::LongDistanceWork, &CoupleMatchTrend::IsAgeImportant};
  // Pointers to the quiz's own fields, so that the loop can fill them in.
  const std::array<Ref<Object>*, 3> pages{&quiz.UI1, &quiz.UI2, &quiz.UI3};
  for (int page = 0; page < 3; ++page) {
    *pages[page] = AddChoice(opening, fmt::format("Ask them! Question {} of 3", page + 1),
                             {{questions[2 * page], Call(quiz, kAsks[2 * page]), hue::kPurple, Emoji{"❓"}},
                              {questions[2 * page + 1], Call(quiz, kAsks[2 * page + 1]), hue::kPurple, Emoji{"❓"}}});
  }
  // Hearts and cheers for the kiss, or tears at once.
  Timeline& joy = AddCutScene(opening, "joy");
  Object& hearts = joy.GetObject().AddChild("hearts");
  AddEffect(hearts, effect::HeartBurst(), {0, 1.6f, -0.75f});
  AddEffect(hearts, effect::ConfettiRain(), {0, 3.4f, -0.5f});
  // Added up from the quiz's own timings, so the hearts, the cheer and the buzz still meet the
  // kiss if one of those is changed.
  const float kiss = CoupleMatchTrend::kBeforeStanding + CoupleMatchTrend::kBeforeWalking + CoupleMatchTrend::kWalk;
  joy.clip.Show(hearts, kiss).At(kiss, Sounding(sfx::Cheer())).At(kiss, [] { TheHaptics().Play(haptic::kMedium); });
  Object& sorrow = opening.AddChild("sorrow");
  // Placed from where each head is now, at build time, and a little in front of the face. They
  // belong to `sorrow`, not to the figures, so they don't follow a head that moves later.
  for (const Figure* partner : {&him, &her}) {
    AddEffect(sorrow, effect::Tears(), partner->head->Position() + Vec3(0, -0.02f, -0.12f), 0.8f);
  }
  SoundOnShow(sorrow, voice::Cry(her.voice));
  sorrow.Hide();
  // InOrder keeps the quiz's own call ahead of the scene that goes with it.
  quiz.UI4 = AddChoice(
      opening, "Are they a match?",
      {{"Reject", InOrder({Call(quiz, &CoupleMatchTrend::Reject), Showing(sorrow)}), hue::kRed, icon::Cross()},
       {"Approve", InOrder({Call(quiz, &CoupleMatchTrend::Approve), Showing(joy.GetObject())}), hue::kGreen,
        icon::Tick()}});
}

}  // namespace

QuizStage AddQuizStage(Object& minigame, const Person& man, const Person& woman, const QuizQuestions& questions) {
  Object& room = minigame.AddChild("quiz studio");
  room.Add<Lighting>(Light{.haze = {1, 0.85f, 0.95f, 0.1f}, .hazeStart = 7, .hazeEnd = 14, .shadowDistance = 9});
  const RoomLook look{.size = {7, 4.2f, 8},
                      .paper = {0xFFC4D8, 0xE86A9A, 1.07f},
                      .floor = 0x8A63E8,
                      .floorPattern = 0x7A55D8,
                      .tile = {0.6f, 0.6f}};
  // Shifts the room by 1.6 - 4 = -2.4, so that its back wall, 4 behind the room's middle, ends up
  // at kBackWall.
  AddRoom(room, "quiz studio", look).SetLocalPosition({0, 0, kBackWall - look.size.z / 2});
  AddModel(room, "quiz stage", QuizFittings);

  const Actor him = AddPartner(minigame, man, -kApart);
  const Actor her = AddPartner(minigame, woman, kApart);

  Object& opening = minigame.AddChild("quiz");
  // Hidden with all its pages, so the questions wait until the caller shows it through the
  // returned stage.
  opening.Hide();
  auto& quiz = opening.Add<CoupleMatchTrend>();
  quiz.boyAnim = him.animator;
  quiz.girlAnim = her.animator;
  AddPages(opening, quiz, questions, him, her);

  auto& signs = minigame.Add<AnswerSigns>();
  // Further out than the stools (0.78 against 0.45) and 0.3 behind them, so the signs stand beside
  // the couple without covering them.
  Object& hisPost = AddModel(minigame, "quiz sign post", SignPost, {-kSignOut, kStageHeight, 0.3f});
  Object& herPost = AddModel(minigame, "quiz sign post", SignPost, {kSignOut, kStageHeight, 0.3f});
  signs.signs = {AddSign(hisPost, *him.animator), AddSign(herPost, *her.animator)};
  quiz.tabelas = {hisPost, herPost};
  // Midway between the two, a little below the middle of the signs.
  signs.agree = AddEmojiBurst(minigame, Emoji{"💞"}, {0, 1.75f, 0}, 0.5f);
  signs.differ = AddEmojiBurst(minigame, Emoji{"😅"}, {0, 1.75f, 0}, 0.5f);
  signs.ding = minigame.Add<AudioSource>(sfx::Ding());

  // The approval: they meet in front of the stools, turn to each other and kiss.
  quiz.manWalkPose = minigame.AddChild("his spot", {-0.25f, kStageHeight, -0.75f}, {0, 180, 0});
  quiz.womanWalkPose = minigame.AddChild("her spot", {0.25f, kStageHeight, -0.75f}, {0, 180, 0});
  // These two give only a direction and are left at the origin; the places to stand are the spots
  // above. From facing -z at 180, one turns to 90 and the other to 270, which brings them face to
  // face.
  quiz.manRotationPose = minigame.AddChild("his turn", {}, {0, 90, 0});
  quiz.womanRotationPose = minigame.AddChild("her turn", {}, {0, 270, 0});

  Object& onHim = AddHiddenCamera(minigame, "his close-up", {-0.4f, 1.3f, -2.5f}, {-kApart, 1.0f, 0}, 44);
  Object& onHer = AddHiddenCamera(minigame, "her close-up", {0.4f, 1.3f, -2.5f}, {kApart, 1.0f, 0}, 44);
  Object& onBoth = AddHiddenCamera(minigame, "quiz camera", {0, 1.5f, -4.8f}, {0, 1.15f, 0}, 46);
  return {quiz, opening, onHim, onHer, onBoth};
}

}  // namespace vow
