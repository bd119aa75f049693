#include "engine/animation/Timeline.h"

#include <utility>

#include "engine/animation/Animator.h"

namespace vow {
namespace {

/// Keeps rounding from making a signal a frame late.
constexpr double kSlack = 1e-4;

}  // namespace

Timeline& Timeline::During(float from, float to, std::function<void(bool)> change) {
  clip.Lasts(to == Clip::kToTheEnd ? from : to);
  spans_.push_back({from, to, std::move(change)});
  return *this;
}

Timeline& Timeline::Hold(Animator& animator, std::string name, float from, float to) {
  return During(from, to, [link = Ref(animator), name = std::move(name)](bool within) {
    if (link) link->SetBool(name, within);
  });
}

Timeline& Timeline::Trigger(Animator& animator, std::string name, float time) {
  clip.At(time, [link = Ref(animator), name = std::move(name)] {
    if (link) link->SetTrigger(name);
  });
  return *this;
}

void Timeline::Seek(float time) {
  time_ = std::clamp(time, 0.f, clip.Length());
  nextCue_ = std::count_if(clip.cues_.begin(), clip.cues_.end(), [&](const auto& cue) { return cue.time < time_; });
  sought_ = true;
}

void Timeline::OnEnable() {
  Animated::OnEnable();
  Seek(0);
  Play();
}

void Timeline::OnDisable() {
  Pause();
  for (Span& span : spans_) {
    if (std::exchange(span.within, false)) span.change(false);
  }
}

void Timeline::Advance(float delta) {
  if (!std::exchange(sought_, false) && !playing_) return;
  if (playing_) time_ += delta;
  const auto atEnd = [&] { return time_ + kSlack >= clip.Length(); };
  if (atEnd()) time_ = clip.Length();

  // A signal may pause, seek or hide the timeline. One that pauses it does so on the signal's own time.
  while (playing_ && nextCue_ < clip.cues_.size() && clip.cues_[nextCue_].time <= time_ + kSlack) {
    const Clip::Cue& cue = clip.cues_[nextCue_++];
    if (cue.action) Guarded(this, cue.action);
    if (!playing_ && !sought_) time_ = cue.time;
  }
  if (!IsLive()) return;
  clip.Sample(Time());
  UpdateSpans();
  if (playing_ && atEnd()) {
    Pause();
    finished();
  }
}

void Timeline::UpdateSpans() {
  // Spans end before others begin, so that two in a row can hold the same thing.
  for (const bool entering : {false, true}) {
    for (Span& span : spans_) {
      const bool within = IsLive() && time_ >= span.from && time_ < span.to;
      if (within == entering && std::exchange(span.within, within) != within) span.change(within);
    }
  }
}

}  // namespace vow
