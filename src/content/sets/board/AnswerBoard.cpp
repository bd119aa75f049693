/*
 * Builds the answer-board scene under one object and wires it to a TalkingPart that starts
 * disabled. AddAnswerBoard adds that component first, because the later steps fill its fields with
 * faces, labels, replies, clips, animators and cameras. The words come from the BoardScript: each
 * answer becomes both a hidden label on the board and a button, and each reply a line for the
 * asker. A button calls one of the component's Talk methods, while other effects hang on an object
 * being shown, such as the board's spin when its front face appears. The pen's sound follows the
 * officiant's animation on its own.
 */
#include "content/sets/board/AnswerBoard.h"

#include "content/cast/Actor.h"
#include "content/cast/Heroine.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Furniture.h"
#include "content/sets/Room.h"
#include "content/sets/board/BoardShapes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Lighting.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace vow {
namespace {

using namespace board;

constexpr Vec3 kOfficiant{-0.74f, 0, -0.32f};
constexpr Vec3 kAskerSeat{0.95f, 0, -2.9f};
constexpr Vec3 kSofa{-0.85f, 0, -3.3f};
constexpr float kSofaApart = 0.31f;  ///< From its middle to each seat.
// In the same proportion as kSheet: 1.3 m over 650 units and 0.95 m over 475 both give 2 mm to a
// unit, so the canvas covers the sheet exactly when it is sized by width alone.
constexpr Vec2 kSheetUnits{650, 475};
constexpr Color kMarker = 0x2F48A4;
constexpr float kTurnSeconds = 0.6f;

/// Plays the pen's squeak for as long as the officiant writes.
class PenWhileWriting : public Component {
 public:
  Ref<Animator> writer;
  Ref<AudioSource> pen;

 private:
  void OnUpdate() override {
    const bool writing = writer->IsPlaying("Write");
    // Play is called only when the loop is silent; calling it on each frame of writing would keep
    // restarting the squeak.
    if (writing && !pen->IsPlaying()) pen->Play();
    if (!writing && pen->IsPlaying()) pen->Stop();
  }
};

void AddRoomAround(Object& minigame) {
  Object& room = minigame.AddChild("study");
  room.Add<Lighting>(Light{.haze = {1, 0.9f, 0.85f, 0.1f}, .hazeStart = 7, .hazeEnd = 14, .shadowDistance = 9});
  const RoomLook look{.size = {6.5f, 3.8f, 8},
                      .paper = {0xFFE3C8, 0xF9B8A8, 1.1f},
                      .floor = 0xC98A5A,
                      .floorPattern = 0xB97A4C,
                      .tile = {0.22f, 2}};
  // The room is 8 deep, so its middle goes to z = 1.3 - 4 = -2.7, which brings its far wall to
  // kBackWall, where Study sets the windows.
  AddRoom(room, "study", look).SetLocalPosition({0, 0, kBackWall - look.size.z / 2});
  AddModel(room, "study fittings", Study);
}

/// A face of the board: a sheet of paper on a canvas, read from -z.
Object& AddFace(Object& pivot, const char* name) {
  Object& face = AddWorldCanvas(pivot, name, kSheetUnits, kSheet.x);
  // Both faces lie in this same plane, 3 cm before the frame, so only one of them should be shown
  // at a time.
  face.SetLocalPosition({0, 0, kSheetFront});
  AddImage(face, "paper", style::Gradient(0xFFFFFF, 0xF4F0FF, 10));
  return face;
}

void AddBoard(Object& minigame, TalkingPart& part, const BoardScript& script) {
  AddModel(minigame, "flip board easel", Easel);
  Object& pivot = minigame.AddChild("flip board", {0, kSheetCentre, 0});
  AddModel(pivot, "flip board", Board);

  Object& back = AddFace(pivot, "board back");
  AddImage(back, "question mark", Emoji{"❓"}, AtCentre(0, 40, Vec2(230)));
  AddLabel(back, "Ask away!", AtCentre(0, -160, {560, 110}), 84, kMarker).font = Font::Script;
  part.boardBackFace = back;

  Object& front = AddFace(pivot, "board front");
  // Ordered true, false for each question, to match the index 2 * n + (truth ? 0 : 1) below: the
  // false answer of the second question (n = 1) lands in slot 3, boardF2.
  const std::array<Ref<Object>*, 2 * TalkingPart::kQuestions> written{&part.boardT1, &part.boardF1, &part.boardT2,
                                                                      &part.boardF2, &part.boardT3, &part.boardF3};
  for (int n = 0; n < TalkingPart::kQuestions; ++n) {
    const BoardQuestion& question = script.questions[n];
    for (const bool truth : {true, false}) {
      Text& text =
          AddLabel(front, truth ? question.trueAnswer : question.falseAnswer, AtCentre(0, 0, {590, 380}), 110, kMarker);
      text.font = Font::Script;
      // All six answers are stacked at the centre of the sheet, so each starts hidden and the one
      // that was chosen has to be shown by itself.
      text.GetObject().Hide();
      *written[2 * n + (truth ? 0 : 1)] = text.GetObject();
    }
  }
  front.Hide();
  part.boardFrontFace = front;

  // The board swings round to show what she wrote.
  auto& page = pivot.Add<AudioSource>(sfx::Page());
  WhenShown(front, [&pivot, &page] {
    // A full turn leaves the pivot as it was, so the front is read from -z like the back. The
    // change of face comes from showing one object instead of another, not from the angle.
    tween::Spin(pivot, {0, 360, 0}, kTurnSeconds).Ease(Ease::OutQuad);
    page.Play();
    TheHaptics().Play(haptic::kLight);
  });
}

Actor AddSeated(Object& minigame, const Person& person, Vec3 place, float yaw) {
  const Actor actor(BuildFigure(minigame, person, place, yaw), minigame);
  actor.animator->SetRest("Sit");
  // The same height that Armchair and Sofa are built from, so the figure's pose and the furniture
  // agree.
  actor.root->Get<Poser>().seatHeight = props::kSeatHeight;
  return actor;
}

/// Her six answers, and the couple's claps or boos at the end of each of the first two.
void AddReplies(Object& minigame, TalkingPart& part, const Actor& asker, const BoardScript& script) {
  // Same order as the labels in AddBoard: true before false, question by question. Script gets
  // both the bubble and the clip of a pair to fill.
  const std::array<std::pair<Ref<Object>*, AudioClip*>, 2 * TalkingPart::kQuestions> replies{
      {{&part.girlTalkT1, &part.t1clip},
       {&part.girlTalkF1, &part.f1clip},
       {&part.girlTalkT2, &part.t2clip},
       {&part.girlTalkF2, &part.f2clip},
       {&part.girlTalkT3, &part.t3clip},
       {&part.girlTalkF3, &part.f3clip}}};
  for (int n = 0; n < TalkingPart::kQuestions; ++n) {
    const BoardQuestion& question = script.questions[n];
    for (const bool truth : {true, false}) {
      const auto [bubble, clip] = replies[2 * n + (truth ? 0 : 1)];
      Object& said =
          Script(asker, truth ? question.trueReply : question.falseReply, TalkingPart::kReaction, *bubble, *clip);
      // The last question has no crowd. For the others the claps or boos are a cutscene of their
      // own, tied to the reply's bubble and timed at kReaction, the same moment that is given to
      // Script.
      if (n == TalkingPart::kQuestions - 1) continue;
      Timeline& crowd = AddCutScene(minigame, "crowd");
      crowd.clip.At(TalkingPart::kReaction, Sounding(truth ? sfx::Applause() : sfx::Boo()));
      ShowWith(said, crowd.GetObject());
    }
  }
}

void AddQuestions(Object& minigame, TalkingPart& part, const BoardScript& script) {
  using Answer = void (TalkingPart::*)();
  constexpr std::array<std::pair<Answer, Answer>, TalkingPart::kQuestions> kButtons{
      {{&TalkingPart::TalkTrue1, &TalkingPart::TalkFalse1},
       {&TalkingPart::TalkTrue2, &TalkingPart::TalkFalse2},
       {&TalkingPart::TalkTrue3, &TalkingPart::TalkFalse3}}};
  const std::array<Ref<Object>*, TalkingPart::kQuestions> panels{&part.talkUI1, &part.talkUI2, &part.talkUI3};
  for (int n = 0; n < TalkingPart::kQuestions; ++n) {
    const BoardQuestion& question = script.questions[n];
    // The qualified name is needed because the local alias Answer, a pointer to a method, hides
    // the struct.
    const vow::Answer yes{question.trueAnswer, Call(part, kButtons[n].first), hue::kBlue, Emoji{"🖊️"}};
    const vow::Answer no{question.falseAnswer, Call(part, kButtons[n].second), hue::kBlue, Emoji{"🖊️"}};
    // Only the order of the buttons depends on trueFirst. Each answer carries its own callback, so
    // the true one calls TalkTrue on either side.
    Object& panel =
        AddChoice(minigame, question.question, question.trueFirst ? std::vector{yes, no} : std::vector{no, yes});
    *panels[n] = panel;
  }
  // The first time, a hand shows where the answers are.
  AddHint(*part.talkUI1, {.target = *part.talkUI1->FindChild(script.questions[0].trueAnswer)});
}

}  // namespace

BoardRoom AddAnswerBoard(Object& minigame, CameraRig& rig, const BoardScript& script) {
  auto& part = minigame.Add<TalkingPart>();
  // Switched off before anything is wired, and left so on return; the caller has to enable it.
  part.SetEnabled(false);
  part.camBrain = rig;
  AddRoomAround(minigame);
  AddBoard(minigame, part, script);

  const Figure officiant = BuildHeroine(minigame, kOfficiant, 105);
  part.mainCharacterAnim = officiant.animator;
  auto& pen = minigame.Add<PenWhileWriting>();
  pen.writer = officiant.animator;
  pen.pen = minigame.Add<AudioSource>(sfx::PenLoop());
  pen.pen->loop = true;

  // The armchair is modelled facing -z, so it is turned half round to face the board. Its middle
  // lies 15 cm behind the sitter, at z = -3.05, which puts its backrest at about -3.33.
  AddModel(minigame, "study armchair", [] { return Armchair(0x6CC6FA); }, kAskerSeat + Vec3(0, 0, -0.15f), {0, 180, 0});
  const Actor asker = AddSeated(minigame, script.asker, kAskerSeat, -15);
  part.girlAnimator = asker.animator;
  part.source = asker.source;
  // The asker must exist by now, since the first line and all the replies are spoken through this
  // one actor.
  Script(asker, script.firstLine, TalkingPart::kFirstTalkSeconds, part.firstTalk, part.defaultclip);
  AddReplies(minigame, part, asker, script);

  AddModel(minigame, "study sofa", [] { return Sofa(0xB08CFF); }, kSofa + Vec3(0, 0, -0.15f), {0, 180, 0});
  part.coupleMan = AddSeated(minigame, script.man, kSofa + Vec3(-kSofaApart, 0, 0), 10).animator;
  part.coupleWoman = AddSeated(minigame, script.woman, kSofa + Vec3(kSofaApart, 0, 0), 10).animator;

  AddQuestions(minigame, part, script);

  // These cameras all start hidden. This one looks over the seats to the board, and the next two
  // look back from the board at the asker and the couple.
  part.charCam = AddHiddenCamera(minigame, "officiant camera", {0.15f, 1.85f, -3.7f}, {-0.2f, 1.3f, 0}, 48);
  part.girlCam = AddHiddenCamera(minigame, "asker camera", {0.7f, 1.35f, -0.5f}, kAskerSeat + Vec3(0, 0.95f, 0), 44);
  part.coupleCam = AddHiddenCamera(minigame, "couple camera", {-0.75f, 1.45f, -0.6f}, kSofa + Vec3(0, 0.9f, 0), 48);
  // From beside the board, on the one who came for its answers.
  Object& overview =
      AddHiddenCamera(minigame, "study camera", {0.35f, 1.75f, -0.2f}, kAskerSeat + Vec3(0, 0.9f, 0), 50);
  return {part, overview};
}

}  // namespace vow
