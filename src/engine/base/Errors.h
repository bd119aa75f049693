#pragma once

#include <fmt/core.h>

#include <exception>
#include <iterator>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Tracked.h"

// Wiring faults are logged and counted. The game carries on; a test that meets one fails.
namespace vow {

/// Adds the name of the running component to `message`.
void ReportErrorText(std::string message);

template <class... Args>
void ReportError(fmt::format_string<Args...> format, Args&&... args) {
  ReportErrorText(fmt::format(format, std::forward<Args>(args)...));
}

/// How many errors have been reported since TakeErrors was last called.
int ErrorCount();
/// The first of those errors' messages. Resets the count.
std::vector<std::string> TakeErrors();

/// A class's name as written in the code.
std::string TypeName(const std::type_info& type);

/// Abandons the running callback or routine; the Guarded call around it reports `message`.
[[noreturn]] void ThrowFault(const std::string& message);

/// `list[index]`, where an index past the list is a wiring fault.
template <class List>
decltype(auto) At(List& list, int index) {
  if (index < 0 || index >= std::ssize(list)) {
    ThrowFault(fmt::format("index {} is outside a list of {}", index, std::size(list)));
  }
  return list[index];
}

/// Marks on whose behalf code runs, for error messages and as the default owner of callbacks.
class RunningScope {
 public:
  explicit RunningScope(Tracked* owner);
  ~RunningScope();
  RunningScope(const RunningScope&) = delete;
  RunningScope& operator=(const RunningScope&) = delete;

  /// Null outside all callbacks.
  static Tracked* Owner();

 private:
  Tracked* outer_;
};

/// Runs a callback of `owner` (which may be null). A fault inside is reported and ends only that callback.
template <class Callback>
void Guarded(Tracked* owner, Callback&& callback) {
  const RunningScope scope(owner);
  try {
    callback();
  } catch (const std::exception& fault) {
    ReportErrorText(fault.what());
  }
}

}  // namespace vow
