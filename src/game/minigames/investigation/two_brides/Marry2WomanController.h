#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/shapes/IntroOnce.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/investigation/love_gun/LoveScan.h"

namespace vow {

class AudioSource;

/// The two brides' wedding: a man wants to marry both. Refusing him wins; telling him to choose leads to the love
/// scan, where the left bride is the right one. It starts when its hall is shown.
class Marry2WomanController : public LoveScan {
 public:
  static constexpr float kManTalk1Seconds = 3.5f, kManTalk2Seconds = 3, kReplySeconds = 2.75f;
  static constexpr float kWomanTalkSeconds = 2.75f, kWoman2TalkSeconds = 2.5f;
  static constexpr float kCrySeconds = 3, kRefusalWinDelay = 2;

  Ref<Object> couple;  ///< Carries the man and both brides in.
  Ref<Object> walkPose;
  Ref<Object> manBubble1, manBubble2, manBubble3, manBubble4, womanBubble, woman2Bubble;
  Ref<Object> narrativeUI1, narrativeUI2;
  Ref<AudioSource> WomanSource, TalkerSource;
  AudioClip womanclip1, womanclip2, clip1, clip2, clip3, clip4;

  /// The intro, once: it starts when the hall is shown.
  void StartAndWalk() { intro_.Start(*this, &Marry2WomanController::ManStartAndWalk); }
  // On narrativeUI1.
  void AskWomanForMarriage();
  void SayThisIsIllegal();
  // On narrativeUI2.
  void SayOnlyChooseOne();
  void RejectMarriage();

  Routine ManStartAndWalk();
  Routine AskWomans();
  Routine SayIllegal();
  Routine SayChooseOne();
  Routine Reject();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartAndWalk(); }
  Speaker Groom() const { return {manAnim, TalkerSource, "Talk", true}; }

  IntroOnce intro_;
  Once firstAnswer_, secondAnswer_;
};

}  // namespace vow
