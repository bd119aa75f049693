#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/Clip.h"

namespace vow {

class Animator;

/// A cut-scene. It plays from the start whenever its object is shown, and stops when it is hidden.
///
///     auto& timeline = cutScene.Add<Timeline>();
///     timeline.clip.Show(closeUp, 0, 2).Move(bride, {{0, door}, {2, desk}}).At(3, Call(hall, &Hall::TimelineDone));
///     timeline.Hold(brideAnimator, "Walk", 0, 2);
class Timeline : public Animated {
 public:
  /// Its tracks, and its signals as events. At the end everything stays as the last frame has it.
  Clip clip;
  Event<> finished;

  /// Calls `change(true)` when the time enters the span, and `change(false)` when it leaves or the timeline stops.
  Timeline& During(float from, float to, std::function<void(bool)> change);
  /// Sets an animator's bool for the span.
  Timeline& Hold(Animator& animator, std::string name, float from, float to = Clip::kToTheEnd);
  Timeline& Trigger(Animator& animator, std::string name, float time);

  void Play() { playing_ = true; }
  void Pause() { playing_ = false; }
  /// Tracks and spans take their state at `time` in this frame's animation phase. Signals jumped over are not sent.
  void Seek(float time);

  bool IsPlaying() const { return playing_ && IsLive(); }
  /// Seconds from its start.
  float Time() const { return float(time_); }

 protected:
  void Advance(float delta) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Span {
    float from = 0;
    float to = 0;
    std::function<void(bool)> change;
    bool within = false;
  };

  void UpdateSpans();

  std::vector<Span> spans_;
  double time_ = 0;
  std::size_t nextCue_ = 0;
  bool playing_ = false;
  bool sought_ = false;
};

}  // namespace vow
