/*
 * Runs routines and delayed calls once their clock reaches the due time. Start runs a routine at
 * once, up to its first real wait; RunDue and RunEndOfFrame take it on from there. Stopping and
 * cancelling only mark entries, because the code that these loops call may do either; marked
 * entries are erased after the loops.
 */
#include "engine/scene/Scheduler.h"

namespace vow {

RoutineHandle Scheduler::Start(Behaviour& owner, Routine routine) {
  const Routine::Frame frame = routine.frame_;
  const auto state = std::make_shared<RoutineState>(RoutineState{std::move(routine), owner, frame});
  frame.promise().state = state.get();
  routines_.push_back(state);
  Resume(*state);
  return RoutineHandle(state);
}

void Scheduler::Resume(RoutineState& state) {
  state.waiting = false;
  Guarded(state.owner.Get(), [&] {
    // Entering and leaving awaited routines takes no time, so this goes on until one of them really waits.
    while (state.innermost && !state.waiting) {
      state.innermost.resume();
      if (!state.innermost.done()) continue;
      if (const auto fault = state.innermost.promise().fault) std::rethrow_exception(fault);
      // The outermost routine has no caller, so its end leaves `innermost` null and the loop
      // stops.
      state.innermost = state.innermost.promise().caller;
    }
  });
  // With no wait pending nothing would resume the routine again, so it counts as over.
  if (!state.waiting) state.ended = true;
}

void Scheduler::StopAll(const Behaviour& owner) {
  for (const auto& state : routines_) {
    if (state->owner.Get() == &owner) state->ended = true;
  }
}

void Scheduler::Schedule(Behaviour& owner, Behaviour::Method method, float delay, float interval) {
  calls_.push_back({owner, method, Time().now + delay, interval, Time().frame + 1});
}

void Scheduler::Cancel(const Behaviour& owner, Behaviour::Method method) {
  for (DelayedCall& call : calls_) {
    if (call.owner.Get() == &owner && (!method || call.method == method)) call.owner = nullptr;
  }
}

void Scheduler::RunDue() {
  RunDelayedCalls();
  ResumeDue(false);
}

void Scheduler::RunDelayedCalls() {
  const Clock& clock = Time();
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    // A copy, because the method may schedule another call, and a growing `calls_` would leave a
    // reference dangling.
    const DelayedCall call = calls_[i];
    if (!call.owner || clock.frame < call.firstFrame || clock.now + kTolerance < call.due) continue;
    if (call.interval < 0) {
      calls_[i].owner = nullptr;
    } else {
      // Due at 10 with an interval of 2, the next call falls at 12. If the clock already reads 15
      // it is set to 15, so several missed calls shrink to one.
      calls_[i].due = std::max(call.due + call.interval, clock.now);
    }
    Guarded(call.owner.Get(), [&] { ((*call.owner).*call.method)(); });
  }
  std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::ResumeDue(bool endOfFrame) {
  const Clock& clock = Time();
  // The count is taken once: routines started during the loop are appended, and have already run
  // up to their first wait.
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    RoutineState& state = *routines_[i];
    if (state.ended || !state.owner || endOfFrame != (state.kind == Wait::Kind::EndOfFrame)) continue;
    const double now = state.kind == Wait::Kind::RealTime ? clock.realNow : clock.now;
    if (clock.frame >= state.firstFrame && now + kTolerance >= state.due) Resume(state);
  }
  Sweep();
}

void Scheduler::Sweep() {
  std::erase_if(routines_, [](const auto& state) { return state->ended || !state->owner; });
}

}  // namespace vow
