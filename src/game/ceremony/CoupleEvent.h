#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class Animator;
class AudioSource;
class CoupleController;
class Timeline;

/// The right verdict on one couple, what they say on arriving, and how they take each verdict. Beside their
/// CoupleController. A talk has up to three bubbles, with a timer and a clip for each.
class CoupleEvent : public Behaviour {
 public:
  bool Approve = false;  ///< Approving is right.

  // Arrival

  bool haveFirstTalk = false;
  Ref<Animator> firstTalkerAnimator;
  Objects firstTalkerBubble;
  std::vector<float> firstTalkTimers;
  Ref<AudioSource> firstTalkerSource;
  std::vector<AudioClip> firstTalkClips;

  bool haveEventTalk = false;
  Ref<Object> EventGameObject;  ///< When linked, it is shown in place of the opening lines and takes over.
  bool selfDecision = false;    ///< The hall counts no wrong verdict on this couple.

  // Approval: a cut-scene, or else a talk, or else an object that takes over, or else just the kiss.

  bool haveTimeline = false;
  bool firsCouple = false;  ///< The cut-scene ends by calling FirstCoupleFinishTimeline, not after `TimelineTimer`.
  Ref<Object> timeline;
  float TimelineTimer = 0;

  bool haveApproveTalk = false;
  bool haveDifferentApproveAnim = false;
  std::string DifferentApproveAnimName;
  Ref<Animator> approveTalkerAnimator;
  Objects ApproveTalkerBubble;
  std::vector<float> ApproveTalkTimers;
  Ref<AudioSource> approveTalkerSource;
  std::vector<AudioClip> ApproveTalkClips;

  bool haveapproveEvent = false;
  Ref<Object> ApproveEventObj;

  // Refusal: a talk, or else just tears.

  bool haveRejectTalk = false;
  bool haveRejectNarrative = false;  ///< The talk ends on `NarrativeUI`, whose answer is the verdict.
  bool isTalkerMan = false;
  bool haveDifferentRejectAnim = false;
  std::string DifferentRejectAnimName;
  Ref<Animator> rejectTalkerAnimator;
  Objects RejectTalkerBubble;
  std::vector<float> RejectTalkTimers;
  Ref<AudioSource> RejectTalkerSource;
  std::vector<AudioClip> RejectTalkClips;
  Ref<Object> NarrativeUI;

  /// The opening lines begin after `t` seconds.
  void FirstTalk(float t);
  void ApproveEvent();
  void RejectEvent();
  void FirstCoupleFinishTimeline(Ref<Timeline> /*director*/) { StartRoutine(EndTimeline()); }
  // The two answers of `NarrativeUI`.
  void ApproveAnyway();
  void RejectAnyway();

  void CheckWiring(Wiring& wiring) const override;

 private:
  CoupleController& Couple() const;
  Routine FirstTalkEvent(float delay);
  Routine ApproveTalkEvent();
  Routine RejectTalkEvent();
  Routine FirstCoupleStart();
  Routine TimelineEvent();
  Routine EndTimeline();
  void JudgeNarrative(bool approved) const;
};

}  // namespace vow
