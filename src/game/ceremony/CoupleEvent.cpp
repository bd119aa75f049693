/*
 * Chooses and runs what a couple does on arrival and after each verdict, from the flags and links
 * set on it. Talks go through Talk to SayInTurn, and the closing body language is left to the
 * CoupleController on the same object. Its leave sequences are also what brings the next couple.
 * The opening lines lead to WeddingPart's Judgement, and a refusal that ends on NarrativeUI waits
 * for one of the two "Anyway" answers.
 */
#include "game/ceremony/CoupleEvent.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Wiring.h"
#include "game/ceremony/CoupleController.h"
#include "game/ceremony/WeddingPart.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"

namespace vow {
namespace {

constexpr int kMostLines = 3;

Routine Talk(Speaker who, Objects bubbles, std::vector<float> timers, std::vector<AudioClip> clips) {
  // Bubbles past the third are dropped; the timers and clips are passed on whole.
  if (std::ssize(bubbles) > kMostLines) bubbles.resize(kMostLines);
  return SayInTurn(std::move(who), std::move(bubbles), std::move(clips), std::move(timers));
}

}  // namespace

CoupleController& CoupleEvent::Couple() const { return GetObject().Get<CoupleController>(); }

void CoupleEvent::FirstTalk(float t) {
  // A linked object replaces the lines: the delay is not used, and Judgement is not called from
  // here.
  if (EventGameObject) {
    EventGameObject->Show();
  } else {
    StartRoutine(FirstTalkEvent(t));
  }
}

Routine CoupleEvent::FirstTalkEvent(float delay) {
  co_await Seconds(delay);
  co_await Talk({firstTalkerAnimator, firstTalkerSource}, firstTalkerBubble, firstTalkTimers, firstTalkClips);
  WeddingPart::instance->Judgement(0.5f);
}

void CoupleEvent::ApproveEvent() {
  // The order is the priority: a couple with both a timeline and an approval talk plays only the
  // timeline.
  if (haveTimeline) {
    // For the first couple only the opening is run; EndTimeline starts when
    // FirstCoupleFinishTimeline is called.
    StartRoutine(firsCouple ? FirstCoupleStart() : TimelineEvent());
  } else if (haveApproveTalk) {
    StartRoutine(ApproveTalkEvent());
  } else if (haveapproveEvent) {
    ApproveEventObj->Show();
  } else {
    Couple().KissCouple();
  }
}

Routine CoupleEvent::FirstCoupleStart() {
  co_await FadeSwap(1, 0.85f);
  timeline->Show();
}

Routine CoupleEvent::TimelineEvent() {
  co_await FirstCoupleStart();
  // Half a second is taken off the timer: a TimelineTimer of 10 waits 9.5 s after the timeline is
  // shown, before the closing fade begins.
  co_await Seconds(TimelineTimer - 0.5f);
  co_await EndTimeline();
}

Routine CoupleEvent::EndTimeline() {
  co_await FadeSwap(1.5f, 0.5f);
  timeline->Hide();
  Couple().WalkSeperate();
}

Routine CoupleEvent::ApproveTalkEvent() {
  const std::string gesture = haveDifferentApproveAnim ? DifferentApproveAnimName : "Talk";
  co_await Seconds(1);
  co_await Talk({approveTalkerAnimator, approveTalkerSource, gesture}, ApproveTalkerBubble, ApproveTalkTimers,
                ApproveTalkClips);
  co_await Seconds(0.2f);
  Couple().KissCouple();
}

void CoupleEvent::RejectEvent() {
  if (haveRejectTalk) {
    StartRoutine(RejectTalkEvent());
  } else {
    Couple().CryCouple();
  }
}

Routine CoupleEvent::RejectTalkEvent() {
  const std::string gesture = haveDifferentRejectAnim ? DifferentRejectAnimName : "Talk";
  co_await Seconds(0.3f);
  // The listener cries and walks off while the other talks. With a narrative both stay, since the
  // verdict is still open.
  if (!haveRejectNarrative) isTalkerMan ? Couple().CryWoman() : Couple().CryMan();
  co_await Talk({rejectTalkerAnimator, RejectTalkerSource, gesture}, RejectTalkerBubble, RejectTalkTimers,
                RejectTalkClips);
  co_await Seconds(0.5f);
  if (haveRejectNarrative) {
    NarrativeUI->Show();
    // Leaves without calling a next couple; the sequence started by ApproveAnyway or RejectAnyway
    // does that.
    co_return;
  }
  isTalkerMan ? Couple().ManWalk() : Couple().WomanWalk();
  // ManWalk and WomanWalk ask for nobody, so the next couple is requested separately.
  Couple().NewCouple();
}

void CoupleEvent::ApproveAnyway() {
  NarrativeUI->Hide();
  Couple().KissCouple();
  // The sequence above asks for the next couple only seconds later, so a mistake is counted before
  // the hall checks falseCount.
  JudgeNarrative(true);
}

void CoupleEvent::RejectAnyway() {
  NarrativeUI->Hide();
  Couple().CryCouple();
  JudgeNarrative(false);
}

void CoupleEvent::JudgeNarrative(bool approved) const {
  // Refusing is right too when Approve is false: the answer only has to match the flag.
  if (approved == Approve) return GameManager::instance->TrueDecisionEffect();
  ++WeddingPart::instance->falseCount;
  GameManager::instance->FalseDecisionEffect();
}

void CoupleEvent::CheckWiring(Wiring& wiring) const {
  // Each talk is the hall's parallel lists, written together: a wait for every bubble said.
  const auto talk = [&wiring](bool has, const Ref<Animator>& animator, const std::string& gesture,
                              const Objects& bubbles, const std::vector<float>& timers, std::string_view what) {
    if (!has) return;
    wiring.Gesture(animator, gesture);
    // Only the bubbles that Talk keeps need a wait: five bubbles pass with three timers, and spare
    // timers do no harm.
    wiring.Holds(!bubbles.empty() && timers.size() >= std::min<std::size_t>(bubbles.size(), std::size_t(kMostLines)),
                 fmt::format("a wait for each bubble of its {}", what));
  };
  // With EventGameObject linked, FirstTalk never plays these lines, so they are not checked.
  talk(haveFirstTalk && !EventGameObject, firstTalkerAnimator, "Talk", firstTalkerBubble, firstTalkTimers,
       "first talk");
  talk(haveApproveTalk, approveTalkerAnimator, haveDifferentApproveAnim ? DifferentApproveAnimName : "Talk",
       ApproveTalkerBubble, ApproveTalkTimers, "approval talk");
  talk(haveRejectTalk, rejectTalkerAnimator, haveDifferentRejectAnim ? DifferentRejectAnimName : "Talk",
       RejectTalkerBubble, RejectTalkTimers, "rejection talk");
  if (haveRejectNarrative) wiring.Need(NarrativeUI, "NarrativeUI");
  if (haveTimeline) wiring.Need(timeline, "timeline");
}

}  // namespace vow
