#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"

namespace vow {

class Animator;
class AudioSource;

/// Plays `clip` on `source`, if there are both.
void TalkSound(Ref<AudioSource> source, const AudioClip& clip);
/// The same, but without a clip it plays the one that the source holds again.
void TalkSoundOrRepeat(Ref<AudioSource> source, const AudioClip& clip);

/// One line of dialogue: its bubble, the speaker's gesture and a voice. Each of the three may be left out.
///
///     co_await TalkLine(bubble, manAnim).Voice(source, clip).For(4.5f);
class TalkLine {
 public:
  /// `gesture` is the animator bool that is held during the line.
  explicit TalkLine(Ref<Object> bubble, Ref<Animator> speaker = {}, std::string gesture = "Talk")
      : bubble_(bubble), speaker_(speaker), gesture_(std::move(gesture)) {}

  TalkLine& Voice(Ref<AudioSource> source, AudioClip clip);
  /// Leaves the gesture on at the end, for a speaker who goes straight on.
  TalkLine& KeepTalking();

  /// The whole line.
  Routine For(float seconds) const { return Say(*this, seconds); }
  // Its two ends, for a line during which other things happen.
  void Begin() const;
  void End() const;

 private:
  static Routine Say(TalkLine line, float seconds);

  Ref<Object> bubble_;
  Ref<Animator> speaker_;
  std::string gesture_;
  Ref<AudioSource> source_;
  AudioClip clip_;
  bool keepTalking_ = false;
};

/// Moves `walker` to `to` and waits for it, holding the animator's bool `gait` meanwhile. To move and turn without
/// waiting there is tween::ToPose.
Routine WalkTo(Ref<Object> walker, Ref<Animator> animator, Vec3 to, float seconds, Ease ease = Ease::OutQuad,
               const char* gait = "Walk");

/// A walk-in. The move takes `travel` seconds, but its end is so slow that the walking stops after `stride`.
/// It comes back a second after that, when there can be talk. `companion` is a second figure under `walker`.
Routine WalkIn(Ref<Object> walker, Ref<Animator> animator, Vec3 to, float travel, float stride,
               Ref<Animator> companion = {});

/// Sets `walker` off for `exit`, with the turn over a second before the move. The animator is left walking.
void WalkOut(Object& walker, Animator& animator, const Object& exit, float seconds);

/// Sets `walker` off for `pose`: there in `seconds`, turned to its rotation in `turnSeconds`. The animator is left
/// walking.
void SetOff(Object& walker, Animator& animator, const Object& pose, float seconds, float turnSeconds);

/// Covers the screen for `coverSeconds`, and comes back after `swapAfter`: the moment to change what is behind it.
Routine FadeSwap(float coverSeconds, float swapAfter);

}  // namespace vow
