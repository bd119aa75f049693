#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace vow {

struct RoutineState {
  Routine routine;
  Ref<Behaviour> owner;
  Routine::Frame innermost;  ///< The routine itself, or the one that it awaits.
  bool ended = false;
  bool waiting = false;

  Wait::Kind kind = Wait::Kind::GameTime;
  double due = 0;               ///< On the clock that `kind` names.
  std::int64_t firstFrame = 0;  ///< The wait cannot end before this frame.
  bool chained = false;         ///< The next wait counts from `due`, not from the frame that noticed it.
};

/// Runs routines and delayed calls when they are due.
class Scheduler {
 public:
  /// Seconds by which a time may fall short and still count as reached; covers the rounding of floats.
  static constexpr double kTolerance = 1e-4;

  RoutineHandle Start(Behaviour& owner, Routine routine);
  void StopAll(const Behaviour& owner);

  /// A negative `interval` calls once.
  void Schedule(Behaviour& owner, Behaviour::Method method, float delay, float interval);
  /// A null `method` cancels all of the owner's calls.
  void Cancel(const Behaviour& owner, Behaviour::Method method);

  void RunDue();
  void RunEndOfFrame() { ResumeDue(true); }
  /// Frees the routines that have ended. None may be running.
  void Sweep();

 private:
  struct DelayedCall {
    Ref<Behaviour> owner;  ///< Emptied when the call is over.
    Behaviour::Method method;
    double due;
    float interval;
    std::int64_t firstFrame;
  };

  void RunDelayedCalls();
  void ResumeDue(bool endOfFrame);
  static void Resume(RoutineState& state);

  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<DelayedCall> calls_;
};

}  // namespace vow
