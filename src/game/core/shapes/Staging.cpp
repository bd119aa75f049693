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

// Not a coroutine itself, so that `who` may be a temporary even when the line is started rather than awaited.
Routine Say(const Speaker& who, Ref<Object> bubble, AudioClip clip, float seconds, Hold hold) {
  TalkLine line(bubble, who.animator, who.gesture);
  if (who.replay && who.source && !clip) clip = who.source->clip;
  line.Voice(who.source, std::move(clip));
  if (hold == Hold::KeepTalking) line.KeepTalking();
  return line.For(seconds);
}

Routine SayInTurn(Speaker who, std::vector<Ref<Object>> bubbles, std::vector<AudioClip> clips,
                  std::vector<float> seconds) {
  const int count = int(bubbles.size());
  for (int i = 0; i < count; ++i) {
    const AudioClip clip = i < std::ssize(clips) ? clips[i] : AudioClip{};
    co_await Say(who, bubbles[i], clip, At(seconds, i), i + 1 < count ? Hold::KeepTalking : Hold::Release);
  }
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

Routine FadeSwap(float coverSeconds, float swapAfter) {
  LevelManager::instance->UseFade(coverSeconds);
  co_await Seconds(swapAfter);
}

}  // namespace vow
