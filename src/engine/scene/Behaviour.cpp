/*
 * Hands a component's routines and delayed calls to the engine's scheduler, with the component as
 * their owner, and makes small actions for buttons and signals.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Scheduler.h"

namespace vow {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  // The test is on the object alone: a disabled component on an active object may still start
  // routines.
  if (!GetObject().IsActive()) {
    ReportError("a routine was started on the hidden {}", Describe());
    return {};
  }
  return TheEngine().GetScheduler().Start(*this, std::move(routine));
}

void Behaviour::StopAllRoutines() { TheEngine().GetScheduler().StopAll(*this); }

void Behaviour::Schedule(Method method, float delay, float interval) {
  TheEngine().GetScheduler().Schedule(*this, method, delay, interval);
}

void Behaviour::Cancel(Method method) { TheEngine().GetScheduler().Cancel(*this, method); }

Action Showing(Ref<Object> object) {
  return [object] { object->Show(); };
}

Action Hiding(Ref<Object> object) {
  return [object] { object->Hide(); };
}

Action InOrder(std::vector<Action> actions) {
  return [actions = std::move(actions)] {
    // Empty actions are skipped, so a binding may be left unset.
    for (const Action& action : actions) {
      if (action) action();
    }
  };
}

}  // namespace vow
