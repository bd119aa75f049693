#include "content/ceremony/ThreeCoupleHall.h"

#include "content/ceremony/CutScenes.h"
#include "content/ceremony/ProgressDots.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "engine/camera/VirtualCamera.h"
#include "game/ceremony/NotebookController.h"
#include "game/ceremony/TalkScripts.h"
#include "game/core/flow/GameManager.h"

namespace vow {

/// From the start of a couple's walk off until the way to the desk is clear.
constexpr float kWalkOffSeconds = 1.4f;

/// Leads the desk's buttons, which all couples share, to the scenes of the couple being judged.
class CoupleTurns : public Behaviour {
 public:
  struct Turn {
    Ref<Object> opening, wedded, refused;
    Ref<Object> confession;  ///< Optional.
    /// Optional: plays in place of the opening, and no verdict is asked. It sends the couple off through the hall.
    Ref<Object> event;
  };

  Ref<JudgementController> hall;
  std::vector<Turn> turns;

  /// Begins as the hall lays out the paper and raises the file.
  Routine Present() {
    const Turn turn = At(turns, hall->coupleNum);
    if (turn.event) {
      co_await EventTurn(turn.event);
      co_return;
    }
    const bool confessed = turn.confession && turn.confession->IsShown();
    turn.opening->SetActive(!confessed);
    co_await Seconds(1);
    while (turn.opening->Get<Timeline>().IsPlaying()) co_await NextFrame();
    hall->JudgementUI->Show();
    hall->SuspectUI->SetActive(turn.confession && !confessed);
  }

  /// The event sends its couple off, which moves `coupleNum` on; the next couple is called once the way is clear.
  Routine EventTurn(Ref<Object> event) {
    const int couple = hall->coupleNum;
    HideAll({hall->JudgementUI, hall->SuspectUI});
    event->Show();
    while (hall->coupleNum == couple) co_await NextFrame();
    co_await Seconds(kWalkOffSeconds);
    hall->MoveCouple();
  }

  void Play(Ref<Object> Turn::*scene) {
    HideAll({hall->JudgementUI, hall->SuspectUI});
    (At(turns, hall->coupleNum).*scene)->Show();
  }
};

namespace {

constexpr float kStampSeconds = 1;  ///< Until the desk's stamp has landed and the couple can answer.
/// From the start of a kiss, or of tears, until the way to the desk is clear.
constexpr float kKissAndLeaveSeconds = 6.2f, kCryAndLeaveSeconds = 3.7f;
/// How far behind each place its couple waits before the day begins.
constexpr std::array kStepsBack{1.3f, 0.6f, 0.6f};

Object& AddOpening(const Couple& couple, const Speech& speech) {
  Timeline& scene = AddCutScene(couple.scripts, "opening");
  float time = 0;
  for (const std::string& line : speech.lines) {
    const float end = time + ReadingSeconds(line);
    AddLine(scene, time, end, couple.BubbleSpeaker(speech.speaker), line);
    time = end + 0.1f;
  }
  return scene.GetObject();
}

Object& AddOutcome(JudgementController& hall, const Couple& couple, const CoupleProfile& profile, bool approved) {
  Timeline& scene = AddCutScene(couple.scripts, approved ? "wedded" : "refused");
  const Speech& answer = approved ? profile.approved : profile.refused;
  float time = kStampSeconds;
  if (!answer.lines.empty()) {
    time += ReadingSeconds(answer.lines.front());
    const char* dismay = profile.approve ? "SadTalk" : "AngryTalk";
    AddLine(scene, kStampSeconds, time, couple.BubbleSpeaker(answer.speaker), answer.lines.front(),
            approved ? "HappyTalk" : dismay);
  }
  using Hall = JudgementController;
  scene.clip.At(time + 0.1f, Call(hall, approved ? &Hall::ApproveAnyway : &Hall::RejectAnyway))
      .At(time + 0.2f, Call(hall, approved == profile.approve ? &Hall::TruePoint : &Hall::FalsePoint))
      .At(time + (approved ? kKissAndLeaveSeconds : kCryAndLeaveSeconds), Call(hall, &Hall::MoveCouple));
  return scene.GetObject();
}

void AddSuspicionButton(const HallRoom& room, JudgementController& part, CoupleTurns& turns) {
  Object& screen = AddScreen(room.root, "suspicion");
  Object& pop = AddElement(screen, "pop", AtTop(0, kHudHeight + 110, {600, 160}));
  pop.Add<PopIn>();
  KeepBubblesOff(pop);
  Button& button = AddButton(pop, {.label = "Suspicious!", .hue = hue::kGold, .icon = Emoji{"🔍"}, .throbs = true},
                             AtCentre(0, 0, {600, 160}), Call(part, &JudgementController::Suspicious));
  // The paper is put aside until the talk hands back.
  button.onClick.Add(InOrder({Call(turns, &CoupleTurns::Play, &CoupleTurns::Turn::confession), Hiding(part.paperPart),
                              Call(room.guests, &Guests::React, Reaction::Gasp, 1.5f)}));
  screen.Hide();
  part.SuspectUI = screen;
  room.desk.approve.onClick.Add(Hiding(screen));
}

CoupleTurns& AddTurns(const HallRoom& room, JudgementController& part) {
  auto& turns = part.GetObject().Add<CoupleTurns>();
  turns.hall = part;
  WhenShown(*part.paperPart, Call(turns, &CoupleTurns::Present));
  room.desk.finish.onClick.Add(Call(turns, &CoupleTurns::Play, &CoupleTurns::Turn::wedded));
  room.desk.reject.onClick.Add(Call(turns, &CoupleTurns::Play, &CoupleTurns::Turn::refused));
  AddSuspicionButton(room, part, turns);
  return turns;
}

void LinkRoom(const HallRoom& room, JudgementController& part) {
  room.desk.Serve(part, room.set);
  part.couplesTransform = {room.set.spots.judging, room.set.spots.waiting[0], room.set.spots.waiting[1]};
  part.paperPart = room.set.desk.board;
  part.gameCam = room.deskCam;
  part.startCam = AddVirtualCamera(room.root, "queue shot", {1.3f, 3.1f, -3.2f}, {0.05f, 0.75f, 2.2f}, 54).GetObject();
  HideAll({part.paperPart, part.gameCam});
  // This hall waits longer before the pen comes out, and the camera takes its time.
  room.desk.signCam.Get<VirtualCamera>().blendIn = 1.3f;
  room.deskCam.Get<VirtualCamera>().blendIn = 0.9f;
}

}  // namespace

ThreeCoupleHall BuildThreeCoupleHall(const Day& day, HallOpens opens) {
  const HallRoom room = BuildHallRoom(day);
  auto& part = room.root.AddChild("queue").Add<JudgementController>();
  LinkRoom(room, part);
  part.menu = day.startScreen;
  part.trueFalsePoint = {day.game.trueDecisionEffect, day.game.falseDecisionEffect};
  ProgressDots& dots = AddProgressDots(day, part);
  part.TrueFalseUI = dots.GetObject().Parent();
  part.TrueFalseUI->Hide();

  const bool atPlay = opens == HallOpens::AtPlay;
  WhenStarted(atPlay ? day.level : room.root, Call(part, &JudgementController::StartGame));
  room.root.SetActive(atPlay);
  return {room, part, AddTurns(room, part), dots};
}

Couple ThreeCoupleHall::AddCouple(const CoupleProfile& profile, const MakePartner& man) const {
  const int index = int(part.couples.size());
  Couple couple =
      BuildCouple(*this, root, {.man = profile.man, .woman = profile.woman, .approve = profile.approve}, man);
  const float back = part.extraWeddingEvent ? 0 : kStepsBack.at(index);
  couple.root.SetPosition(At(part.couplesTransform, index)->ToWorld({0, 0, -back}));
  if (index == 0) desk.file.Fill(couple.controller);
  if (index > 0) ShrinkWhileWaiting(set, couple.root);
  part.couples.emplace_back(couple.controller);
  dots.AddDot();
  turns.turns.push_back({AddOpening(couple, profile.opening), AddOutcome(part, couple, profile, true),
                         AddOutcome(part, couple, profile, false)});
  return couple;
}

void ThreeCoupleHall::AddEvent(Object& event) const {
  event.Hide();
  turns.turns.back().event = event;
}

void ThreeCoupleHall::AddConfession(const Actor& who, const std::string& first, const std::string& second) const {
  Object& object = root.AddChild("confession");
  object.Hide();
  SoundOnShow(object, sfx::Shock());
  auto& talk = object.Add<EventTalkScript>();
  talk.twoTalk = talk.contiuneJudgement = true;
  talk.anim = who.animator;
  talk.TalkerSource = who.source;
  talk.timerFortalk1 = ReadingSeconds(first);
  talk.timerFortalk2 = ReadingSeconds(second);
  Script(who, first, talk.timerFortalk1, talk.bubble1, talk.clip1);
  Script(who, second, talk.timerFortalk2, talk.bubble2, talk.clip2);
  turns.turns.back().confession = object;
}

}  // namespace vow
