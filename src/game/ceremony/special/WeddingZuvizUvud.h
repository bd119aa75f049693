#pragma once

#include "game/ceremony/special/VoicedEvent.h"
#include "game/core/shapes/IntroOnce.h"

namespace vow {

class Animator;

/// The arrival of a man who wants to marry the toy figure in his hand. Of three choices in turn, the last is the
/// verdict; approving is wrong.
class WeddingZuvizUvud : public VoicedEvent {
 public:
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

 private:
  using Reply = Routine (WeddingZuvizUvud::*)();

  struct Line {
    Ref<Object> bubble;
    AudioClip clip;
    float seconds = 0;
  };

  void OnStart() override { EventStart(); }
  void Answer(Object& panel, Reply reply);
  void Decide(Reply reply);
  /// Holds the bool `gesture` through the lines.
  Routine Speak(const char* gesture, std::vector<Line> lines);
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
