/*
 * Runs the test as a chain of timed routines that the player's buttons interrupt. Statement ends
 * by opening the answers, Answer starts Pass or Charge, and both come back through Continue, which
 * either starts the next statement or shows the final buttons. bubbleCount links the steps: it
 * picks the bubble, clip and truth, and moves on once per answer. Two latches, answered_ and
 * ended_, keep repeated presses from starting a second chain.
 */
#include "game/minigames/investigation/lie_detector/LieMeter.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"

namespace vow {
namespace {

constexpr int kLie = 0, kRest = 1, kTruth = 2;

/// Plays an effect that plays when shown, also if it is still showing from the last time.
void Replay(Object& effect) {
  effect.Hide();
  effect.Show();
}

}  // namespace

void LieMeter::OnStart() {
  hapticSource = GetObject().Get<HapticSource>();
  // Nothing is asked before the first statement.
  [[maybe_unused]] const bool closed = answered_.Take();
  StartRoutine(Opening());
}

Routine LieMeter::Opening() {
  co_await Seconds(kOpening);
  co_await Statement();
}

Routine LieMeter::Statement() {
  const int n = bubbleCount;
  co_await Seconds(kLeadIn);
  TriggerMan("Talk");
  bubble[n]->Show();
  manSource->clip = ClipOf(n);
  manSource->Play();
  co_await Seconds(kSpeaking);
  buttonPanel->Show();
  // Armed once the buttons are up, so a press during the lead-in or the speech has no effect.
  answered_.Rearm();
  LieMeterCalculate(truths[n]);
}

void LieMeter::Answer(bool believed) {
  // The first press takes the latch. A second one, on either button, would otherwise advance
  // bubbleCount twice and skip a statement.
  if (!answered_.Take()) return;
  const bool truth = truths[bubbleCount];
  // Shocking a liar is right too: believed false and truth false are equal.
  const bool right = believed == truth;
  bubble[bubbleCount]->Hide();
  buttonPanel->Hide();

  if (!believed && electric->clip) electric->Play();
  source->PlayOneShot(right ? trueSound : falseSound);
  if (!right) hapticSource->Play();
  if (believed) {
    Replay(*(truth ? trueEmoji : evilLaugh));
  } else if (truth) {
    // A shocked liar gets no emoji; the shock itself is his reaction.
    Replay(*sadEmoji);
  }
  if (right) {
    GameManager::instance->TrueDecisionEffect();
  } else {
    GameManager::instance->FalseDecisionEffect();
  }
  StartRoutine(believed ? Pass() : Charge());
  // Counted after the routine is started, but Pass and Charge both wait before Continue reads it,
  // 1.2 seconds at the least, so Continue sees the next statement's number.
  ++bubbleCount;
}

Routine LieMeter::Pass() {
  TriggerMan("Pass");
  co_await Seconds(kPassSeconds);
  Continue();
}

Routine LieMeter::Charge() {
  TriggerMan("Charge");
  co_await Seconds(kSparksAfter);
  Replay(*electricVfx);
  co_await Seconds(kChargeHold);
  Continue();
}

void LieMeter::Continue() {
  LieMeterReset();
  // After the third answer the count is 3, one past the last bubble, so no further statement may
  // start.
  if (bubbleCount < kStatements) {
    StartRoutine(Statement());
  } else {
    narrattiveButtons->Show();
  }
}

void LieMeter::End(bool won) {
  // The count is tested first, so a press that comes too early returns without using up ended_,
  // and the real choice still works later.
  if (bubbleCount < kStatements || !ended_.Take()) return;
  narrattiveButtons->Hide();
  StartRoutine(Ending(won));
}

Routine LieMeter::Ending(bool won) {
  // The outcome comes from the final button alone; earlier answers are not consulted. On a win the
  // man cries and his partner is happy.
  TriggerMan(won ? "Cry" : "Believe");
  womanAnim->SetTrigger(won ? "Happy" : "Cry");
  (won ? winCharsSounds : failCharsSounds)->Show();
  co_await Seconds(kReaction);
  FinishMinigame(*this, won, kPanelDelay);
}

void LieMeter::LieMeterCalculate(bool Truth) {
  tween::Move(*lieMeterMain, lieMeterPoses[Truth ? kTruth : kLie]->Position(), kSlide);
}

void LieMeter::LieMeterReset() { tween::Move(*lieMeterMain, lieMeterPoses[kRest]->Position(), kSlide); }

void LieMeter::CheckWiring(Wiring& wiring) const {
  wiring.Need(lieMeterMain, "lieMeterMain");
  for (const Ref<Object>& pose : lieMeterPoses) wiring.Need(pose, "lieMeterPoses");
  // A bubble stays up at least through the speech and is hidden by the answer, so its line is
  // checked against 1.5 + 1 = 2.5 seconds, which includes the pointer's slide.
  for (int n = 0; n < kStatements; ++n) wiring.Line(bubble[n], ClipOf(n), kSpeaking + kSlide, "bubble");
  for (const auto& [link, field] : {std::pair{buttonPanel, "buttonPanel"},
                                    {narrattiveButtons, "narrattiveButtons"},
                                    {electricVfx, "electricVfx"},
                                    {evilLaugh, "evilLaugh"},
                                    {sadEmoji, "sadEmoji"},
                                    {trueEmoji, "trueEmoji"},
                                    {winCharsSounds, "winCharsSounds"},
                                    {failCharsSounds, "failCharsSounds"}}) {
    wiring.Need(link, field);
  }
  wiring.Need(source, "source");
  wiring.Need(manSource, "manSource");
  wiring.Need(electric, "electric");
  for (const Ref<Animator>& man : {charAnim, kaskAnim}) {
    for (const char* gesture : {"Talk", "Pass", "Charge", "Cry", "Believe"}) wiring.Gesture(man, gesture);
  }
  for (const char* gesture : {"Happy", "Cry"}) wiring.Gesture(womanAnim, gesture);
}

void LieMeter::TriggerMan(std::string_view gesture) {
  charAnim->SetTrigger(gesture);
  kaskAnim->SetTrigger(gesture);
}

const AudioClip& LieMeter::ClipOf(int statement) const {
  // Holds pointers to the members, so the returned reference stays valid as long as this object.
  // The statement must be 0 to 2.
  const std::array<const AudioClip*, kStatements> clips{&clip1m, &clip2m, &clip3m};
  return *clips[statement];
}

}  // namespace vow
