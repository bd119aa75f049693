#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/shapes/Once.h"
#include "game/runner/RunnerStop.h"

namespace vow {

class Animator;
class AudioSource;

/// A stop where someone talks to the heroine. What happens then is the one entry of `ExitEvent`: an offer, a present
/// handed over, the horoscope, or the walk going on, with or without them. A walk has at most one, which the offers
/// and the minigames inside the walk find by type to hand the walk back.
class Runner_MinigameEvent : public Behaviour, public Runner_IInteractable {
 public:
  /// Seconds of quiet before the first line and after the last one. Each line stays for `talkTime`.
  static constexpr float kBeforeTalkSeconds = 1, kAfterTalkSeconds = 1;
  // The present's flight.
  static constexpr float kGiveSeconds = 1, kFlySeconds = 1, kFlownSeconds = 2, kShrinkSeconds = 1,
                         kCameraBackSeconds = 1.5f;
  static constexpr float kGunScale = 2;
  // The horoscope's hand-over.
  static constexpr float kBeforeFadeSeconds = 1, kFadeSeconds = 2, kFadedSeconds = 1;

  Ref<RunnerPart> runnerPart;
  Ref<Object> cam;
  Objects openingUi;  ///< Shown again when the walk goes on.
  Objects talkBubbles;
  std::vector<AudioClip> talkClips;  ///< One for each bubble, each done within `talkTime`.
  float talkTime = 0;
  Ref<Object> theCharacter;  ///< Has a disabled Runner_Follow among the walk's followers, where it joins the walk.
  Ref<Animator> anim;        ///< Theirs: "Talk", "Give" and "Walk".
  Ref<AudioSource> voice;    ///< Theirs.
  Ref<Object> miniGame;      ///< The horoscope, shown by HoroscopeEvent().
  Ref<Object> gun, gunTransform, gunVFX;
  std::vector<Action> ExitEvent;  ///< Exactly one outcome, one of the operations below.

  /// Only her first touch counts: another collider of hers would otherwise start the talk and its outcome again.
  void Interact() override;
  /// The walk goes on, seen from this stop's camera until something else switches it off.
  void Exit();
  void ContinuePath();
  /// They walk along behind her.
  void ContinuePathWithCharacter();
  void TattoEvent(Object& Options) { Options.Show(); }
  /// Hands `gun` over, and the walk goes on.
  void MarryTwoWoman() { StartRoutine(MarryTwoWomanDelay()); }
  /// The horoscope takes the day over, and ends it.
  void HoroscopeEvent() { StartRoutine(HoroscopeDelay()); }

 private:
  void CheckWiring(Wiring& wiring) const override;
  Routine Talk();
  Routine MarryTwoWomanDelay();
  Routine HoroscopeDelay();

  Once reached_;
};

}  // namespace vow
