#pragma once

#include <string>
#include <vector>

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

/// Who says a line: the animator whose bool `gesture` is held while it lasts, and the source its voice plays on. Either
/// may be left out.
struct Speaker {
  Ref<Animator> animator;
  Ref<AudioSource> source;
  std::string gesture = "Talk";
  bool replay = false;  ///< Without a clip, the source's last one plays again.
};

/// Whether the gesture ends with the line, or stays on for a speaker who goes straight on.
enum class Hold { Release, KeepTalking };

/// One line of dialogue said by `who`: the bubble shown and the gesture held for `seconds`, the clip played at its
/// start. The wait is the component's own named constant, the one content scripts the line with:
///
///     co_await Say({bossAnimator, source}, talk1, clip1, kTalk1Seconds);
Routine Say(const Speaker& who, Ref<Object> bubble, AudioClip clip, float seconds, Hold hold = Hold::Release);

/// Lines said in turn from the parallel lists that a designer fills: bubble i, clip i and wait i. The gesture stays
/// on between them. A missing clip is a silent line, unless the speaker replays.
Routine SayInTurn(Speaker who, std::vector<Ref<Object>> bubbles, std::vector<AudioClip> clips,
                  std::vector<float> seconds);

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
