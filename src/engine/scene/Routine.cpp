/*
 * Links an awaited routine to its caller, records when a wait may end, and lets a handle ask about
 * or stop a routine through its shared state.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scheduler.h"

namespace vow {

void Routine::await_suspend(Frame caller) const {
  promise_type& promise = frame_.promise();
  promise.caller = caller;
  promise.state = caller.promise().state;
  promise.state->innermost = frame_;
}

void Wait::await_suspend(Routine::Frame frame) const {
  RoutineState& state = *frame.promise().state;
  const Clock& clock = Time();
  const bool real = kind == Kind::RealTime;
  const bool spansFrames = seconds >= std::max(real ? 0 : clock.delta, kFrameSeconds);
  // A 1 s wait due at 5.00 but noticed at 5.01 puts the next 1 s wait at 6.00, not 6.01. A short
  // wait or a change of kind breaks the chain.
  const bool followsOn = state.chained && state.kind == kind && spansFrames;

  state.due = (followsOn ? state.due : real ? clock.realNow : clock.now) + seconds;
  state.chained = spansFrames;
  state.kind = kind;
  state.firstFrame = clock.frame + (kind == Kind::EndOfFrame ? 0 : 1);
  state.waiting = true;
}

Routine Until(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

bool RoutineHandle::IsRunning() const {
  const auto state = state_.lock();
  return state && !state->ended && state->owner;
}

void RoutineHandle::Stop() {
  // Only sets a flag, so a routine can stop itself while its frame is still in use.
  if (const auto state = state_.lock()) state->ended = true;
}

}  // namespace vow
