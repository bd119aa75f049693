/*
 * Counts and keeps reported errors for all threads behind one mutex, and remembers for each thread
 * on whose behalf it runs. RunningScope sets that owner, and ReportErrorText puts its description
 * before the message.
 */
#include "engine/base/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace vow {
namespace {

/// A fault that repeats every frame must fill neither the memory nor the log.
constexpr std::size_t kKeptErrors = 100;

std::mutex errorMutex;
int errorCount = 0;
std::vector<std::string> keptErrors;
thread_local Tracked* runningOwner = nullptr;

}  // namespace

void ReportErrorText(std::string message) {
  if (runningOwner) message = runningOwner->Describe() + ": " + message;
  {
    const std::lock_guard lock(errorMutex);
    ++errorCount;
    // A repeat of the last kept message is counted, but neither kept nor logged again.
    if (!keptErrors.empty() && keptErrors.back() == message) return;
    if (keptErrors.size() < kKeptErrors) keptErrors.push_back(message);
  }
  Log(LogLevel::Error, message);
}

int ErrorCount() {
  const std::lock_guard lock(errorMutex);
  return errorCount;
}

std::vector<std::string> TakeErrors() {
  const std::lock_guard lock(errorMutex);
  errorCount = 0;
  return std::exchange(keptErrors, {});
}

std::string TypeName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence free. It is null on failure, and the raw
  // name serves instead.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Searching back from the first "<" passes over scopes inside template arguments:
  // "vow::Ref<vow::Tracked>" gives "Ref<vow::Tracked>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowFault(const std::string& message) { throw std::logic_error(message); }

void ThrowEmptyLink() { ThrowFault("followed an empty link"); }

RunningScope::RunningScope(Tracked* owner) : outer_(runningOwner) {
  // Without an owner of its own, a nested scope keeps the outer one, so its errors still carry a
  // name.
  if (owner) runningOwner = owner;
}

RunningScope::~RunningScope() { runningOwner = outer_; }

Tracked* RunningScope::Owner() { return runningOwner; }

}  // namespace vow
