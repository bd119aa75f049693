#pragma once

#include <concepts>
#include <cstddef>

#include "engine/base/Tracked.h"

namespace vow {

[[noreturn]] void ThrowEmptyLink();

/// A weak link to an object or component. It reads as empty once its target is gone; following an empty link is
/// a reported error that ends the running callback.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : target_(target), id_(target ? target->Id() : TrackedId{}) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// Null when empty.
  T* Get() const { return Tracked::IsAlive(id_) ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const {
    T* target = Get();
    if (!target) ThrowEmptyLink();
    return target;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target_ = nullptr;
  TrackedId id_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace vow
