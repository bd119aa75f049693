#include "game/core/shapes/Staging.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/LevelManager.h"

namespace vow {

void TalkSound(Ref<AudioSource> source, const AudioClip& clip) {
  if (!source || !clip) return;
  source->clip = clip;
  source->Play();
}

void TalkSoundOrRepeat(Ref<AudioSource> source, const AudioClip& clip) {
  if (source) TalkSound(source, clip ? clip : source->clip);
}

TalkLine& TalkLine::Voice(Ref<AudioSource> source, AudioClip clip) {
  source_ = source;
  clip_ = std::move(clip);
  return *this;
}

TalkLine& TalkLine::KeepTalking() {
  keepTalking_ = true;
  return *this;
}

void TalkLine::Begin() const {
  if (bubble_) bubble_->Show();
  if (speaker_) speaker_->SetBool(gesture_, true);
  TalkSound(source_, clip_);
}

void TalkLine::End() const {
  if (speaker_ && !keepTalking_) speaker_->SetBool(gesture_, false);
  if (bubble_) bubble_->Hide();
}

Routine TalkLine::Say(TalkLine line, float seconds) {
  line.Begin();
  co_await Seconds(seconds);
  line.End();
}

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
  co_await Seconds(stride);
  animator->SetBool("Walk", false);
  if (companion) companion->SetBool("Walk", false);
  co_await Seconds(1);
}

void WalkOut(Object& walker, Animator& animator, const Object& exit, float seconds) {
  tween::Move(walker, exit.Position(), seconds);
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
