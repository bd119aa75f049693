#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Dates as they are saved. The form is the same on every device, so a save survives a change of language.
namespace vow {

inline std::chrono::local_days DayOf(std::chrono::local_seconds time) {
  return std::chrono::floor<std::chrono::days>(time);
}

/// "2026-06-01"
std::string FormatDate(std::chrono::local_seconds time);
/// "2026-06-01 12:00:00"
std::string FormatDateTime(std::chrono::local_seconds time);
/// Reads either form; nothing for any other text or for a date that does not exist.
std::optional<std::chrono::local_seconds> ParseDateTime(std::string_view text);

}  // namespace vow
