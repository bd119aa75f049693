#pragma once

#include "game/ceremony/special/VoicedEvent.h"
#include "game/core/shapes/IntroOnce.h"

namespace vow {

class Animator;

/// The arrival of a man who wants to marry the toy figure in his hand. Of three choices in turn, the last is the
/// verdict; approving is wrong.
class WeddingZuvizUvud : public VoicedEvent {
 public:
  /// Each line's wait, in seconds, numbered as his bubbles.
  static constexpr float kTalk1Seconds = 2.5f, kTalk2Seconds = 3.5f, kTalk3Seconds = 2.5f, kTalk4Seconds = 2.5f,
                         kTalk5Seconds = 2, kTalk6Seconds = 2.5f;
  static constexpr float kTalk7Seconds = 2, kTalk8Seconds = 2.5f, kTalk9Seconds = 2.5f, kTalk10Seconds = 2.5f,
                         kTalk11Seconds = 2, kTalk12Seconds = 1;

  Ref<Object> rightTransform;      ///< His way out.
  Ref<Object> zuvizuvudThrowPose;  ///< Where the figure lands.
  Ref<Animator> manAnim;
  Ref<Object> man;
  Ref<Object> zuvizUvud;  ///< The figure.
  Ref<Object> manBubble1, manBubble2, manBubble3, manBubble4, manBubble5, manBubble6;
  Ref<Object> manBubble7, manBubble8, manBubble9, manBubble10, manBubble11, manBubble12;
  Ref<Object> narrativeUI1, narrativeUI2, narrativeUI3;
  AudioClip clip1, clip2, clip3, clip4, clip5, clip6, clip7, clip8, clip9, clip10, clip11, clip12;

  void EventStart() { intro_.Start(*this, &WeddingZuvizUvud::ManStartAndWalk); }

  // The answers, two to a panel.
  void ZuvizUvudsCantMarry() { Answer(*narrativeUI1, &WeddingZuvizUvud::CantMarry); }
  void HowDidYouMeet() { Answer(*narrativeUI1, &WeddingZuvizUvud::MeetHer); }
  void TalkMomiriChan() { Answer(*narrativeUI2, &WeddingZuvizUvud::TalkHer); }
  void YouAreFreak() { Answer(*narrativeUI2, &WeddingZuvizUvud::Freak); }
  void ApproveMarriage() { Decide(&WeddingZuvizUvud::Approve); }
  void RejectMarriage() { Decide(&WeddingZuvizUvud::Reject); }

  void CheckWiring(Wiring& wiring) const override;

 private:
  using Reply = Routine (WeddingZuvizUvud::*)();

  void OnStart() override { EventStart(); }
  void Answer(Object& panel, Reply reply);
  void Decide(Reply reply);
  /// His lines in turn, holding the bool `gesture` through them.
  Routine Speak(const char* gesture, std::vector<int> lines) const;
  Routine ManStartAndWalk();
  Routine CantMarry();
  Routine MeetHer();
  Routine TalkHer();
  Routine Freak();
  Routine Approve();
  Routine Reject();
  void Leave(bool married);

  IntroOnce intro_;
};

}  // namespace vow
