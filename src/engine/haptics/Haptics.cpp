/*
 * Counts one vibration down a frame at a time and passes its strength on to the motor. A source
 * registers itself once its clip has started, so that the countdown can restart a looping clip and
 * a source can tell whether the running vibration is its own.
 */
#include "engine/haptics/Haptics.h"

#include <algorithm>

namespace vow {

Haptics::Haptics(Motor motor) : motor_(std::move(motor)) {
  TheEngine().AddStep(Phase::Output, [this] { Step(); });
  TheEngine().paused.Add(*this, [this](bool paused) {
    paused_ = paused;
    Drive();
  });
}

void Haptics::Play(HapticClip clip) {
  left_ = clip;
  source_ = nullptr;
}

float Haptics::Strength() const {
  return left_.seconds > 0 && !paused_ ? std::clamp(left_.strength * outputLevel, 0.f, 1.f) : 0;
}

void Haptics::Step() {
  Drive();
  if (paused_ || left_.seconds <= 0) return;
  left_.seconds -= kFrameSeconds;
  if (left_.seconds <= 0 && source_ && source_->loop && source_->IsLive()) left_ = source_->clip;
}

void Haptics::Drive() {
  const float strength = Strength();
  if (motor_ && (running_ || strength > 0)) motor_(strength);
  running_ = strength > 0;
}

void HapticSource::Play() {
  Haptics& haptics = TheHaptics();
  haptics.Play(clip);
  // Set after Haptics::Play, which clears it. In the other order the clip would have no owner, and
  // could neither loop nor be stopped by its source.
  haptics.source_ = this;
}

void HapticSource::Stop() {
  if (IsPlaying()) TheHaptics().Stop();
}

bool HapticSource::IsPlaying() const {
  const Haptics* haptics = TheEngine().TryGet<Haptics>();
  return haptics && haptics->source_.Get() == this && haptics->left_.seconds > 0;
}

}  // namespace vow
