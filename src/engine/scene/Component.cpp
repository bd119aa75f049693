/*
 * Passes changes of a component's state on to the lifecycle, which makes the callbacks.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Lifecycle.h"

namespace vow {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before waking, only the flag is stored, and the first Reconcile reads it.
  if (awake_) TheEngine().GetLifecycle().Reconcile({this});
}

void Component::Destroy() { TheEngine().GetLifecycle().DestroyLater(*this); }

std::string Component::Describe() const {
  return object_ ? fmt::format("{} on {}", Tracked::Describe(), object_->Path()) : Tracked::Describe();
}

}  // namespace vow
