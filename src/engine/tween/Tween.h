#pragma once

#include <memory>
#include <type_traits>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace vow {

/// One running change of a value. Each kind of tween derives from it; the game only holds Tween handles.
class TweenTask : public Tracked {
 protected:
  /// Reads the start value, and returns the distance to go.
  virtual float Begin() = 0;
  /// `t` is the share of the time gone, not yet eased.
  virtual void Apply(float t) = 0;

  float Curve(float t) const { return Eased(ease_, t, overshoot_); }

 private:
  friend class Tween;
  friend class Tweens;

  Ref<Tracked> target_;
  float duration_ = 0;
  float delay_ = 0;
  double elapsed_ = 0;
  Ease ease_ = Ease::OutQuad;
  float overshoot_ = kDefaultOvershoot;
  int loopsLeft_ = 1;
  bool yoyo_ = false;
  bool backwards_ = false;
  bool speedBased_ = false;
  bool unscaled_ = false;
  bool paused_ = false;
  bool begun_ = false;
  bool over_ = false;
  bool owned_ = false;
  Ref<Tracked> owner_;
  Action onComplete_;
};

/// A handle to a tween. Dropping it leaves the tween running; once the tween is over, it does nothing.
///
/// A tween reads its start value when it first advances. Several on one property all run, oldest first. They go on
/// while their target is hidden, and die with it.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(TweenTask& task) : task_(task) {}

  /// Out-quad unless set.
  Tween Ease(vow::Ease ease, float overshoot = kDefaultOvershoot) const;
  Tween Delay(float seconds) const;
  /// Runs in real time, whatever the time scale.
  Tween Unscaled() const;
  /// Reads the duration as a speed, in units or degrees a second.
  Tween SpeedBased() const;
  /// Plays `count` times in all, each from the start.
  Tween Loops(int count = kForever) const;
  /// Plays `count` times in all, every other one backwards.
  Tween Yoyo(int count = kForever) const;
  /// Replaces the completion callback. It dies with the component whose code is running now.
  Tween OnComplete(Action action) const;
  Tween OnComplete(Tracked& owner, Action action) const;

  Tween Pause() const;
  Tween Play() const;
  /// Stops where it is, without completing.
  void Kill() const;

  /// Neither completed nor killed.
  bool IsActive() const { return Task() != nullptr; }
  bool IsPlaying() const;
  /// Seconds played of the current loop; 0 once it is over.
  float Elapsed() const;
  float Duration() const;

 private:
  TweenTask* Task() const;
  template <class Change>
  Tween With(Change change) const;

  Ref<TweenTask> task_;
};

namespace tween {

/// Runs a task for as long as `target` lives.
Tween Start(Tracked& target, float seconds, std::unique_ptr<TweenTask> task);

inline float Distance(float from, float to) { return std::abs(to - from); }
inline float Distance(const Color& from, const Color& to) { return glm::distance(from.Rgba(), to.Rgba()); }
template <int Size>
float Distance(const glm::vec<Size, float>& from, const glm::vec<Size, float>& to) {
  return glm::distance(from, to);
}

/// Tweens any float, vector or colour of `target`, read by `get()` and written by `set(value)`.
template <class Get, class Set>
Tween Value(Tracked& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to, float seconds) {
  using T = decltype(to);
  struct Task final : TweenTask {
    Task(Get getter, Set setter, T end) : get(std::move(getter)), set(std::move(setter)), from(end), to(end) {}
    float Begin() override { return Distance(from = get(), to); }
    void Apply(float t) override { set(t < 1 ? Lerp(from, to, Curve(t)) : to); }

    Get get;
    Set set;
    T from, to;
  };
  return Start(target, seconds, std::make_unique<Task>(std::move(get), std::move(set), to));
}

/// Tweens a field that lives as long as `target`: `tween::Field(camera, camera.fieldOfView, 40, 1)`.
template <class T>
Tween Field(Tracked& target, T& field, std::type_identity_t<T> to, float seconds) {
  return Value(
      target, [&field] { return field; }, [&field](const T& value) { field = value; }, to, seconds);
}

Tween Move(Object& object, Vec3 to, float seconds);
Tween MoveX(Object& object, float to, float seconds);
Tween MoveY(Object& object, float to, float seconds);
Tween MoveZ(Object& object, float to, float seconds);
Tween LocalMove(Object& object, Vec3 to, float seconds);
Tween LocalMoveX(Object& object, float to, float seconds);
Tween LocalMoveY(Object& object, float to, float seconds);
Tween LocalMoveZ(Object& object, float to, float seconds);

/// Turns the shortest way to Euler angles.
Tween Rotate(Object& object, Vec3 to, float seconds);
Tween LocalRotate(Object& object, Vec3 to, float seconds);
/// Runs each Euler angle from its reading (0 to 360) to the number given, so that it can make whole turns.
Tween Spin(Object& object, Vec3 to, float seconds);
Tween LocalSpin(Object& object, Vec3 to, float seconds);
Tween LookAt(Object& object, Vec3 point, float seconds);
/// Looks at the point by turning about the vertical only.
Tween Face(Object& object, Vec3 point, float seconds);
/// Moves and turns to where `pose` is now. Returns the move.
Tween ToPose(Object& object, const Object& pose, float seconds);

Tween Scale(Object& object, Vec3 to, float seconds);
Tween Scale(Object& object, float to, float seconds);

/// Travels in `jumps` arcs, `height` above the straight line. The ease, linear unless set, shapes only the travel.
Tween Jump(Object& object, Vec3 to, float height, int jumps, float seconds);
Tween LocalJump(Object& object, Vec3 to, float height, int jumps, float seconds);

// A punch swings out by `punch` and dies down to exactly where it began. `vibrato` is in swings a second, with at
// least one out and one back; `elasticity` is how far it swings to the other side, 0 to 1.
Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

// Every tween of one target.
void PauseAll(const Tracked& target);
void PlayAll(const Tracked& target);
void KillAll(const Tracked& target);

}  // namespace tween
}  // namespace vow
