/*
 * Sends a line to standard error and then to the listeners in the order they registered, under one
 * mutex that also guards the list. The state is built on first use, so logging works even during
 * static initialisation.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

namespace vow {
namespace {

struct Logging {
  Logging() { logger.set_pattern("%H:%M:%S.%e %l: %v"); }

  // Recursive, so that a handler may log from within its own call. The sink has no lock of its own
  // and relies on this one.
  std::recursive_mutex mutex;
  spdlog::logger logger{"vow", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::vector<const LogListener::Handler*> listeners;
};

Logging& State() {
  static Logging state;
  return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  return level == LogLevel::Info      ? spdlog::level::info
         : level == LogLevel::Warning ? spdlog::level::warn
                                      : spdlog::level::err;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
  const std::lock_guard lock(State().mutex);
  State().logger.log(ToSpdlog(level), line);
  for (const auto* listener : State().listeners) (*listener)(level, line);
}

// Needs no lock, since spdlog keeps the level in an atomic.
void SetLogLevel(LogLevel level) { State().logger.set_level(ToSpdlog(level)); }

LogListener::LogListener(Handler handler) : handler_(std::move(handler)) {
  const std::lock_guard lock(State().mutex);
  // The member's address stays good because a listener can be neither copied nor moved.
  State().listeners.push_back(&handler_);
}

LogListener::~LogListener() {
  // Waits out a line being logged on another thread, so that the handler is not destroyed while it
  // runs.
  const std::lock_guard lock(State().mutex);
  std::erase(State().listeners, &handler_);
}

}  // namespace vow
