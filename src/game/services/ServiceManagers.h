#pragma once

#include "engine/scene/Scene.h"

namespace vow {

/// Adds the object that carries every service manager. It outlives the scene; when there is one already, the new one
/// removes itself. The providers must be installed by the time it wakes.
Object& AddServiceManagers(Scene& scene);

/// For a service manager's OnCreate: takes the instance slot and outlives the scene, or, when the slot is taken,
/// removes the whole object before anything on it starts. Returns whether `manager` stays.
template <class Manager>
bool BecomeTheOnlyOne(Manager& manager) {
  Object& object = manager.GetObject();
  if (Manager::instance) {
    object.Hide();
    object.Destroy();
    return false;
  }
  Manager::instance = manager;
  object.MakePersistent();
  return true;
}

}  // namespace vow
