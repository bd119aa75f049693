#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace vow {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error. Any thread may log.
void Log(LogLevel level, std::string_view line);
/// Lines below `level` are not written; listeners still hear them.
void SetLogLevel(LogLevel level);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// For trouble outside the game, such as a full disk. A fault in the game itself goes to ReportError.
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line for as long as it lives.
class LogListener {
 public:
  using Handler = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Handler handler);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Handler handler_;
};

}  // namespace vow
