/*
 * Stages scenes from timed steps: lines of dialogue, walks and a screen fade. The routines start a
 * tween, a sound or an animator bool, then wait a given number of seconds rather than for the
 * thing itself, so the caller's times must fit the clips and moves. WalkOut and SetOff wait for
 * nothing and leave the "Walk" bool on.
 */
#include "game/core/shapes/Staging.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Errors.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/LevelManager.h"

namespace vow {

void TalkSound(Ref<AudioSource> source, const AudioClip& clip) {
  if (!source || !clip) return;
  source->clip = clip;
  source->Play();
}

void TalkSoundOrRepeat(Ref<AudioSource> source, const AudioClip& clip) {
  // With no clip given and none on the source, TalkSound gets an empty one and plays nothing.
  if (source) TalkSound(source, clip ? clip : source->clip);
}

namespace {

// Takes its speaker by value, for a line that is started rather than awaited.
Routine SayLine(Speaker who, Ref<Object> bubble, AudioClip clip, float seconds, Hold hold) {
  if (bubble) bubble->Show();
  if (who.animator) who.animator->SetBool(who.gesture, true);
  (who.replay ? TalkSoundOrRepeat : TalkSound)(who.source, clip);
  co_await Seconds(seconds);
  if (who.animator && hold == Hold::Release) who.animator->SetBool(who.gesture, false);
  if (bubble) bubble->Hide();
}

}  // namespace

// This is no coroutine: it copies `who` into SayLine's own parameters at the call, so a temporary
// speaker may be gone before the line ends.
Routine Say(const Speaker& who, Ref<Object> bubble, AudioClip clip, float seconds, Hold hold) {
  return SayLine(who, std::move(bubble), std::move(clip), seconds, hold);
}

Routine SayInTurn(Speaker who, std::vector<Ref<Object>> bubbles, std::vector<AudioClip> clips,
                  std::vector<float> seconds) {
  // The bubbles set the number of lines: extra clips are ignored, and each bubble needs its entry
  // in `seconds`, while a null bubble still takes its turn.
  const int count = int(bubbles.size());
  for (int i = 0; i < count; ++i) {
    const AudioClip clip = i < std::ssize(clips) ? clips[i] : AudioClip{};
    // Of three lines, the first two keep the gesture on and the third releases it.
    co_await Say(who, bubbles[i], clip, At(seconds, i), i + 1 < count ? Hold::KeepTalking : Hold::Release);
  }
}

// `gait` is read again after the wait, so its string must outlive the walk, as a literal does.
Routine WalkTo(Ref<Object> walker, Ref<Animator> animator, Vec3 to, float seconds, Ease ease, const char* gait) {
  animator->SetBool(gait, true);
  tween::Move(*walker, to, seconds).Ease(ease);
  co_await Seconds(seconds);
  animator->SetBool(gait, false);
}

Routine WalkIn(Ref<Object> walker, Ref<Animator> animator, Vec3 to, float travel, float stride,
               Ref<Animator> companion) {
  tween::Move(*walker, to, travel);
  animator->SetBool("Walk", true);
  if (companion) companion->SetBool("Walk", true);
  // With a travel of 5 and a stride of 3, the walking stops at 3 and the routine ends at 4, while
  // the move still has a second to go.
  co_await Seconds(stride);
  animator->SetBool("Walk", false);
  if (companion) companion->SetBool("Walk", false);
  co_await Seconds(1);
}

void WalkOut(Object& walker, Animator& animator, const Object& exit, float seconds) {
  tween::Move(walker, exit.Position(), seconds);
  // `seconds` must be more than 1 to leave time for the turn: a move of 4 turns in 3.
  tween::Rotate(walker, exit.Euler(), seconds - 1);
  animator.SetBool("Walk", true);
}

void SetOff(Object& walker, Animator& animator, const Object& pose, float seconds, float turnSeconds) {
  tween::Move(walker, pose.Position(), seconds);
  tween::Rotate(walker, pose.Euler(), turnSeconds);
  animator.SetBool("Walk", true);
}

Routine FadeSwap(float coverSeconds, float swapAfter) {
  LevelManager::instance->UseFade(coverSeconds);
  co_await Seconds(swapAfter);
}

}  // namespace vow
