/*
 * Moves components through waking, creation, enabling, start and destruction, and keeps the lists
 * from which the per-frame callbacks run. Changes of state meet in Reconcile, which compares a
 * component's flags with its object and makes the callbacks that are due. The lists hold Refs, so
 * an entry whose component has been freed reads as null and is passed over.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scheduler.h"

namespace vow {
namespace {

std::vector<Ref<Component>> ComponentsUnder(Object& root) {
  std::vector<Ref<Component>> all;
  root.Visit(Search::IncludeHidden, [&](Object& object) {
    for (const auto& component : object.Components()) all.emplace_back(*component);
  });
  return all;
}

void Notify(Component& component, void (Component::*callback)()) {
  Guarded(&component, [&] { (component.*callback)(); });
}

}  // namespace

void Lifecycle::Added(Component& component) {
  if (!buildingScene) new_.emplace_back(component);
}

// Takes the list a batch at a time: what a callback adds lands in the emptied list and is woken by
// the next pass, or by a nested call.
void Lifecycle::WakeNew() {
  while (!new_.empty()) Wake(std::exchange(new_, {}));
}

void Lifecycle::WakeTree(Object& root) {
  Wake(ComponentsUnder(root));
  WakeNew();
}

// The whole batch is marked awake before the first callback, because SpreadActive passes on only
// awake components when that callback shows or hides an object.
void Lifecycle::Wake(const List& components) {
  for (const auto& component : components) {
    if (component) component->awake_ = true;
  }
  Reconcile(components);
}

// A callback may show, hide, enable or disable anything, so each pass asks again at each component.
void Lifecycle::Reconcile(const List& components) {
  const auto isPresent = [](const Component& c) { return c.awake_ && !c.destroyed_ && c.object_->IsActive(); };
  const auto forEach = [&](auto pass) {
    for (const auto& link : components) {
      if (Component* component = link.Get()) pass(*component);
    }
  };
  // Each pass sets its flag before it notifies, so a nested Reconcile from the callback does not
  // make the same call again. A disabled component on an active object gets OnCreate here, and
  // OnEnable only once it is enabled.
  forEach([&](Component& component) {
    if (!component.live_ || (component.enabled_ && isPresent(component))) return;
    component.live_ = false;
    Notify(component, &Component::OnDisable);
  });
  forEach([&](Component& component) {
    if (component.created_ || !isPresent(component)) return;
    component.created_ = true;
    Notify(component, &Component::OnCreate);
  });
  forEach([&](Component& component) {
    if (component.live_ || !component.created_ || !component.enabled_ || !isPresent(component)) return;
    component.live_ = true;
    if (component.started_) {
      Enlist(component);
    } else {
      // Until OnStart has run, the component stays out of the per-frame lists.
      starts_.emplace_back(component);
    }
    Notify(component, &Component::OnEnable);
  });
}

void Lifecycle::RunStarts() {
  while (!starts_.empty()) {
    for (const auto& component : std::exchange(starts_, {})) {
      // A component that was disabled and enabled again before its start is listed twice, and
      // started_ stops the second entry. One that is disabled now is dropped and listed anew when
      // it is next enabled.
      if (!component || !component->live_ || component->started_) continue;
      component->started_ = true;
      Enlist(*component);
      Notify(*component, &Component::OnStart);
    }
    WakeNew();
  }
}

void Lifecycle::Enlist(Component& component) {
  const auto join = [&](List& list, unsigned callback) {
    // With idle_ at 5 and listed_ at 0, only the update list (2) takes the component. The listed_
    // bit keeps it from joining a list twice.
    if ((component.idle_ | component.listed_) & callback) return;
    component.listed_ |= callback;
    list.emplace_back(component);
  };
  join(fixedUpdates_, Component::kFixedUpdate);
  join(updates_, Component::kUpdate);
  join(lateUpdates_, Component::kLateUpdate);
}

void Lifecycle::Run(List& list, unsigned callback, void (Component::*method)()) {
  // By index, since a callback can make the list grow. Those that join now wait for the next round.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->live_) Notify(*component, method);
  }
  // Removal waits until the round is over, so that indices do not shift. A default callback has
  // set its idle_ bit by now and leaves for good; a disabled component loses its listed_ bit, so
  // that Enlist can take it back.
  std::erase_if(list, [&](const Ref<Component>& link) {
    Component* component = link.Get();
    if (component && component->live_ && !(component->idle_ & callback)) return false;
    if (component) component->listed_ &= ~callback;
    return true;
  });
  WakeNew();
}

void Lifecycle::TellPaused(Object& root, bool paused) {
  for (const auto& component : ComponentsUnder(root)) {
    if (component && component->live_) Guarded(component.Get(), [&] { component->OnPause(paused); });
  }
}

void Lifecycle::RunDestruction(double gameTime) {
  for (const auto& component : std::exchange(doomedComponents_, {})) {
    if (!component) continue;
    Retire({component});
    std::erase_if(component->object_->components_,
                  [gone = component.Get()](const auto& owned) { return owned.get() == gone; });
  }
  // The size is read anew on each pass, since callbacks in Retire can doom more objects; those
  // already due go in this same loop.
  for (std::size_t i = 0; i < doomedObjects_.size(); ++i) {
    Object* object = doomedObjects_[i].object.Get();
    if (!object || doomedObjects_[i].due > gameTime + Scheduler::kTolerance) continue;
    Retire(*object);
    std::erase(object->parent_->children_, object);
    delete object;
  }
  // This also drops the objects that were freed along with a parent.
  std::erase_if(doomedObjects_, [](const Doomed& doomed) { return !doomed.object; });
}

void Lifecycle::Retire(Object& root) { Retire(ComponentsUnder(root)); }

void Lifecycle::Retire(const List& components) {
  // Marking all of them first makes Reconcile disable whatever is live and create or enable
  // nothing. OnDestroy then reaches them all before the caller frees any.
  for (const auto& component : components) component->destroyed_ = true;
  Reconcile(components);
  for (const auto& component : components) {
    if (component->created_) Notify(*component, &Component::OnDestroy);
  }
  // The routines' locals go while the components that they may point at are still there.
  for (const auto& component : components) component->OnObjectHidden();
  TheEngine().GetScheduler().Sweep();
}

}  // namespace vow
