/*
 * Runs the question board as timed coroutines that show and hide objects, cut between cameras and
 * set animator gestures. FirstTalk ends by showing the first question; a button then leads to
 * Answer, which guards the order and starts AnswerEvent. That routine either shows the next
 * question, which opens the way to the next press, or after the last one finishes the minigame.
 * Playback and CheckWiring both get their boards, bubbles and clips from ReplyTo, so what is
 * checked is what is played.
 */
#include "game/minigames/investigation/answer_board/TalkingPart.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/scene/Wiring.h"
#include "game/core/flow/DirectPlay.h"

namespace vow {

void TalkingPart::OnStart() {
  // With no blend time the camera changes made by Cut are jumps, not glides.
  camBrain->defaultBlendTime = 0;
  StartRoutine(FirstTalk());
}

Routine TalkingPart::FirstTalk() {
  co_await Seconds(kBeforeFirstTalk);
  firstTalk->Show();
  girlAnimator->SetTrigger("TalkT");
  ClipPlay(defaultclip);
  co_await Seconds(kFirstTalkSeconds);
  firstTalk->Hide();
  Cut(*charCam);
  talkUI1->Show();
}

void TalkingPart::ClipPlay(const AudioClip& clip) {
  source->clip = clip;
  source->Play();
}

void TalkingPart::Answer(int question, bool truth) {
  // In order, and once each.
  if (question > 0 && !answered_[question - 1].Taken()) return;
  // Taken after the order test, so a press that comes too early does not use up its question. The
  // true and false buttons share one Once per question, so the first press shuts out the other.
  if (!answered_[question].Take()) return;
  Questions(question)->Hide();
  StartRoutine(AnswerEvent(question, truth));
}

Routine TalkingPart::AnswerEvent(int question, bool truth) {
  // The reply is copied into the coroutine and its clip points at a member of this object, so both
  // still hold after the waits below.
  const Reply reply = ReplyTo(question, truth);
  mainCharacterAnim->SetTrigger("Write");
  co_await Seconds(kWriting);
  boardBackFace->Hide();
  boardFrontFace->Show();
  reply.board->Show();
  co_await Seconds(kShowing);
  Cut(*girlCam);
  co_await Seconds(kBeforeReaction);
  reply.bubble->Show();
  girlAnimator->SetTrigger(truth ? "TalkT" : "TalkF");
  ClipPlay(*reply.clip);
  co_await Seconds(kReaction);

  // Questions count from 0, so 0 and 1 get the crowd and the next question, and 2 goes to the
  // verdict, where its truth alone is passed on as win or loss.
  if (question < kQuestions - 1) {
    Cut(*coupleCam);
    coupleMan->SetTrigger(truth ? "Clap" : "Boo");
    coupleWoman->SetTrigger(truth ? "Clap" : "Boo");
    co_await Seconds(kCrowd);
    reply.bubble->Hide();
    Cut(*charCam);
    Questions(question + 1)->Show();
    mainCharacterAnim->SetTrigger("Finish");
    // The written answer sits on the front face and has to go before that face is shown again, or
    // it would stand there together with the next one.
    reply.board->Hide();
    boardBackFace->Show();
    boardFrontFace->Hide();
  } else {
    reply.bubble->Hide();
    Cut(*coupleCam);
    coupleMan->SetBool(truth ? "Win" : "Fail", true);
    coupleWoman->SetBool(truth ? "Win" : "Fail", true);
    FinishMinigame(*this, truth, kEndDelay);
  }
}

TalkingPart::Reply TalkingPart::ReplyTo(int question, bool truth) const {
  // Two rows to a question, the true one first. Question 1 answered falsely gives 2 * 1 + 1 = 3,
  // the row of boardF2. A new question needs its two rows here in the same order, as well as an
  // entry in Questions.
  const std::array<Reply, 2 * kQuestions> replies{{{boardT1, girlTalkT1, &t1clip},
                                                   {boardF1, girlTalkF1, &f1clip},
                                                   {boardT2, girlTalkT2, &t2clip},
                                                   {boardF2, girlTalkF2, &f2clip},
                                                   {boardT3, girlTalkT3, &t3clip},
                                                   {boardF3, girlTalkF3, &f3clip}}};
  return replies[2 * question + (truth ? 0 : 1)];
}

void TalkingPart::CheckWiring(Wiring& wiring) const {
  wiring.Need(camBrain, "camBrain");
  for (const auto& [link, field] : {std::pair{girlCam, "girlCam"},
                                    {coupleCam, "coupleCam"},
                                    {charCam, "charCam"},
                                    {talkUI1, "talkUI1"},
                                    {talkUI2, "talkUI2"},
                                    {talkUI3, "talkUI3"},
                                    {boardFrontFace, "boardFrontFace"},
                                    {boardBackFace, "boardBackFace"}}) {
    wiring.Need(link, field);
  }
  wiring.Line(firstTalk, defaultclip, kFirstTalkSeconds, "firstTalk");
  for (int question = 0; question < kQuestions; ++question) {
    // Walks all six rows, and passes kReaction because that is how long AnswerEvent waits once the
    // reply's clip has started.
    for (const bool truth : {true, false}) {
      const Reply reply = ReplyTo(question, truth);
      wiring.Need(reply.board, "the written answers");
      wiring.Line(reply.bubble, *reply.clip, kReaction, "the asker's replies");
    }
  }
  for (const char* gesture : {"TalkT", "TalkF"}) wiring.Gesture(girlAnimator, gesture);
  for (const Ref<Animator>& watcher : {coupleMan, coupleWoman}) {
    for (const char* gesture : {"Clap", "Boo", "Win", "Fail"}) wiring.Gesture(watcher, gesture);
  }
  for (const char* gesture : {"Write", "Finish"}) wiring.Gesture(mainCharacterAnim, gesture);
}

// The index is not checked here and must be 0 to 2. AnswerEvent asks for question + 1 only while
// question is below the last, so it reaches 2 at most.
Ref<Object> TalkingPart::Questions(int question) const { return std::array{talkUI1, talkUI2, talkUI3}[question]; }

/// Shows one of the three cameras and hides the others.
void TalkingPart::Cut(Object& to) {
  // Compares the objects themselves, so the target is skipped and a cut to the camera already in
  // view does not switch it off on the way.
  for (const Ref<Object>& camera : {girlCam, coupleCam, charCam}) {
    if (&*camera != &to) camera->Hide();
  }
  to.Show();
}

}  // namespace vow
