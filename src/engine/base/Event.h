#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Ref.h"

namespace vow {

using Action = std::function<void()>;

/// A list of handlers, called in the order they joined. A handler never runs after its owner is gone, and may
/// join or remove handlers while the event fires: those that join wait for the next time.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// Joins for the life of the event. For bindings made with Call, which look after their own target.
  void Add(Handler handler) { Join({.handler = std::move(handler)}); }

  void Add(Tracked& owner, Handler handler) { Join({.handler = std::move(handler), .owner = owner, .owned = true}); }

  /// Joins at most once, however often it is asked.
  template <class Owner, std::derived_from<Tracked> Base>
  void Add(Owner& owner, void (Base::*method)(Args...)) {
    if (Contains(owner, method)) return;
    Join({.handler = [&owner, method](Args... args) { (owner.*method)(args...); },
          .owner = owner,
          .owned = true,
          .method = method});
  }

  template <class Base>
  bool Contains(const Tracked& owner, void (Base::*method)(Args...)) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry->Is(owner, method); });
  }

  template <class Base>
  void Remove(const Tracked& owner, void (Base::*method)(Args...)) {
    RemoveIf([&](const Entry& entry) { return entry.Is(owner, method); });
  }
  void Remove(const Tracked& owner) {
    RemoveIf([&](const Entry& entry) { return entry.owner.Get() == &owner; });
  }
  void Clear() {
    RemoveIf([](const Entry&) { return true; });
  }

  bool Empty() const {
    return std::none_of(entries_.begin(), entries_.end(), [](const auto& entry) { return entry->IsLive(); });
  }

  void operator()(Args... args) const {
    const auto entries = entries_;
    for (const auto& entry : entries) {
      if (entry->IsLive()) Guarded(entry->owner.Get(), [&] { entry->handler(args...); });
    }
  }

 private:
  struct Entry {
    Handler handler;
    Ref<Tracked> owner;
    bool owned = false;
    std::any method;
    bool removed = false;

    bool IsLive() const { return !removed && (!owned || owner); }

    template <class Method>
    bool Is(const Tracked& wantedOwner, Method wanted) const {
      const auto* held = std::any_cast<Method>(&method);
      return owner.Get() == &wantedOwner && held && *held == wanted;
    }
  };

  void Join(Entry entry) {
    RemoveIf([](const Entry& old) { return !old.IsLive(); });
    if (entry.handler) entries_.push_back(std::make_shared<Entry>(std::move(entry)));
  }

  template <class Predicate>
  void RemoveIf(Predicate predicate) {
    std::erase_if(entries_, [&](const auto& entry) { return entry->removed = predicate(*entry); });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace vow
