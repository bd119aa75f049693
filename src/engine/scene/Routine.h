#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace vow {

struct RoutineState;

/// A scripted sequence, written as a coroutine. It does nothing until Behaviour::StartRoutine starts it or another
/// routine awaits it. Take parameters by value: the routine outlives the call that made it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineState* state = nullptr;
    Frame caller;  ///< The routine that awaits this one.
    std::exception_ptr fault;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Awaiting a routine runs it as a part of the one that awaits it.
  bool await_ready() const { return false; }
  void await_suspend(Frame caller) const;
  void await_resume() const {}

 private:
  friend class Scheduler;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame };

  Kind kind = Kind::GameTime;
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}
};

/// Game time. Every wait lasts at least a frame; longer ones do not drift.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
/// Goes on whatever the time scale.
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Asks once a frame, starting now.
Routine Until(std::function<bool()> condition);

/// Lets the starter of a routine stop it. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  void Stop();

 private:
  std::weak_ptr<RoutineState> state_;
};

}  // namespace vow
