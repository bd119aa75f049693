#pragma once

#include <type_traits>

#include "engine/base/Event.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace vow {

class Collider;
struct Collision;

/// The base of the game's components: a component with routines, delayed calls, contacts and touches.
class Behaviour : public Component {
 public:
  using Method = void (Behaviour::*)();

  /// Runs the first step now. The routine ends for good when the object is hidden or destroyed, and goes on when
  /// the component is only disabled. Starting one on a hidden object is a wiring fault.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Calls `method` after `delay` seconds of game time, even if the object is hidden by then.
  template <class T>
  void Invoke(void (T::*method)(), float delay) {
    Schedule(static_cast<Method>(method), delay, kOnce);
  }
  template <class T>
  void InvokeRepeating(void (T::*method)(), float delay, float interval) {
    Schedule(static_cast<Method>(method), delay, interval);
  }
  template <class T>
  void CancelInvoke(void (T::*method)()) {
    Cancel(static_cast<Method>(method));
  }
  /// Cancels all of the component's delayed calls.
  void CancelInvoke() { Cancel(nullptr); }

  // Contacts and touches reach every behaviour of an active object, enabled or not.

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  /// The pointer went down on the object's collider.
  virtual void OnPress() {}
  /// Every frame from that press until the release.
  virtual void OnDrag() {}
  virtual void OnRelease() {}

 private:
  static constexpr float kOnce = -1;

  void Schedule(Method method, float delay, float interval);
  void Cancel(Method method);
  void OnObjectHidden() final { StopAllRoutines(); }
};

/// Binds a button, an animation event or a signal to a component's operation. It does nothing once the component is
/// gone. An operation that is a routine is started on the component.
template <std::derived_from<Component> T, class Method, class... Args>
Action Call(T& target, Method method, Args... args) {
  return [link = Ref<T>(target), method, args...] {
    T* component = link.Get();
    if (!component) return;
    Guarded(component, [&] {
      if constexpr (std::is_same_v<std::invoke_result_t<Method, T&, const Args&...>, Routine>) {
        component->StartRoutine(std::invoke(method, *component, args...));
      } else {
        std::invoke(method, *component, args...);
      }
    });
  };
}

// Bindings that only show or hide an object.
Action Showing(Ref<Object> object);
Action Hiding(Ref<Object> object);

/// The actions one after another, as one.
Action InOrder(std::vector<Action> actions);

}  // namespace vow
