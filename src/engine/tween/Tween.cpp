/*
 * Runs the tweens, and gives the game handles to them. `Tweens` owns the tasks and advances them
 * in one step a frame; a `Tween` holds only a reference and changes a task through `With`. Killing
 * or finishing sets `over_`, and the step erases such tasks after its loop, so indices hold while
 * callbacks run.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Engine.h"

namespace vow {

/// Owns and advances all tweens.
class Tweens : public System {
 public:
  Tweens() {
    TheEngine().AddStep(Phase::Tweens, [this] { Step(); });
  }

  Tween Start(Tracked& target, float seconds, std::unique_ptr<TweenTask> task) {
    task->target_ = target;
    task->duration_ = seconds;
    return Tween(*tasks_.emplace_back(std::move(task)));
  }

  // The visitor must not start a tween, since that can move the vector's storage during the loop.
  template <class Visitor>
  void ForEachOf(const Tracked& target, Visitor visitor) {
    for (const auto& task : tasks_) {
      if (task->target_.Get() == &target) visitor(Tween(*task));
    }
  }

 private:
  /// Keeps rounding from adding a frame to a tween that lasts a whole number of them.
  static constexpr double kSlack = 1e-5;

  void Step() {
    const float delta = Time().delta;
    // Tweens started from a callback wait for the next frame.
    for (std::size_t index = 0, count = tasks_.size(); index < count; ++index) {
      // Callbacks may grow the vector, so it is indexed afresh each time. The task itself stays
      // put on the heap.
      TweenTask& task = *tasks_[index];
      // Comes before the pause check, so a paused tween is also removed when its target dies. No
      // completion callback runs.
      if (!task.target_) task.over_ = true;
      if (task.over_ || task.paused_) continue;
      try {
        Advance(task, task.unscaled_ ? kFrameSeconds : delta);
      } catch (const std::exception& fault) {
        task.over_ = true;
        ReportError("a tween was dropped: {}", fault.what());
      }
    }
    std::erase_if(tasks_, [](const auto& task) { return task->over_; });
  }

  static void Advance(TweenTask& task, float delta) {
    if (delta <= 0) return;
    task.elapsed_ += delta;
    if (!task.begun_) {
      // `elapsed_` counts the delay first, and what is left over goes to the first loop: with a
      // delay of 0.05 and frames of 0.02, the third frame begins 0.01 in.
      if (task.elapsed_ <= task.delay_) return;
      task.elapsed_ -= task.delay_;
      task.begun_ = true;
      const float distance = task.Begin();
      // Until now `duration_` held the speed: a distance of 6 at 3 a second takes 2 seconds. A
      // speed of 0 finishes at once.
      if (task.speedBased_) task.duration_ = task.duration_ > 0 ? distance / task.duration_ : 0;
    }
    const auto ended = [&] { return task.elapsed_ + kSlack >= task.duration_; };
    // One long frame can finish several loops: 1.2 seconds into 3 loops of 0.5 leaves 0.2 of the
    // last. Counts below 1 never run down. A loop of no length would never use up the time, so it
    // is not repeated.
    while (ended() && task.loopsLeft_ != 1 && task.duration_ > kSlack) {
      task.elapsed_ -= task.duration_;
      if (task.loopsLeft_ > 1) --task.loopsLeft_;
      if (task.yoyo_) task.backwards_ = !task.backwards_;
    }
    // A duration of 0 counts as ended, so it is never divided by.
    const float t = ended() ? 1 : float(task.elapsed_ / task.duration_);
    // A last loop played backwards ends on the start value, as with `Yoyo(2)`.
    task.Apply(task.backwards_ ? 1 - t : t);
    if (!ended()) return;
    task.over_ = true;
    // `owned_` tells a callback that never had an owner from one whose owner has died; only the
    // second is skipped.
    if (task.onComplete_ && (!task.owned_ || task.owner_)) Guarded(task.owner_.Get(), task.onComplete_);
  }

  std::vector<std::unique_ptr<TweenTask>> tasks_;  ///< Oldest first.
};

// A target can die between steps while its task still exists, so both are checked.
TweenTask* Tween::Task() const {
  TweenTask* task = task_.Get();
  return task && !task->over_ && task->target_ ? task : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
  if (TweenTask* task = Task()) change(*task);
  return *this;
}

Tween Tween::Ease(vow::Ease ease, float overshoot) const {
  return With([&](TweenTask& task) {
    task.ease_ = ease;
    task.overshoot_ = overshoot;
  });
}

Tween Tween::Delay(float seconds) const {
  return With([&](TweenTask& task) { task.delay_ = seconds; });
}

Tween Tween::Unscaled() const {
  return With([](TweenTask& task) { task.unscaled_ = true; });
}

// Must be set before the tween begins, when the distance is turned into a duration.
Tween Tween::SpeedBased() const {
  return With([](TweenTask& task) { task.speedBased_ = true; });
}

Tween Tween::Loops(int count) const {
  return With([&](TweenTask& task) { task.loopsLeft_ = count; });
}

Tween Tween::Yoyo(int count) const {
  return Loops(count).With([](TweenTask& task) { task.yoyo_ = true; });
}

Tween Tween::OnComplete(Action action) const {
  return With([&](TweenTask& task) {
    task.onComplete_ = std::move(action);
    // The owner is taken when the callback is set, not when it runs.
    task.owner_ = RunningScope::Owner();
    task.owned_ = bool(task.owner_);
  });
}

Tween Tween::OnComplete(Tracked& owner, Action action) const {
  // Makes `owner` the running one just for the call below, which records it.
  const RunningScope scope(&owner);
  return OnComplete(std::move(action));
}

Tween Tween::Pause() const {
  return With([](TweenTask& task) { task.paused_ = true; });
}

Tween Tween::Play() const {
  return With([](TweenTask& task) { task.paused_ = false; });
}

void Tween::Kill() const {
  With([](TweenTask& task) { task.over_ = true; });
}

bool Tween::IsPlaying() const { return IsActive() && !task_->paused_; }
// Before the tween begins, `elapsed_` is still counting the delay.
float Tween::Elapsed() const { return IsActive() && task_->begun_ ? float(task_->elapsed_) : 0; }
float Tween::Duration() const { return IsActive() ? task_->duration_ : 0; }

namespace tween {

Tween Start(Tracked& target, float seconds, std::unique_ptr<TweenTask> task) {
  return TheEngine().Get<Tweens>().Start(target, seconds, std::move(task));
}

void PauseAll(const Tracked& target) {
  TheEngine().Get<Tweens>().ForEachOf(target, [](Tween each) { each.Pause(); });
}

void PlayAll(const Tracked& target) {
  TheEngine().Get<Tweens>().ForEachOf(target, [](Tween each) { each.Play(); });
}

// Only marks the tweens, so a completion callback may call it during the step.
void KillAll(const Tracked& target) {
  TheEngine().Get<Tweens>().ForEachOf(target, [](Tween each) { each.Kill(); });
}

}  // namespace tween
}  // namespace vow
