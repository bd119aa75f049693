/*
 * Writes dates and times in zero-padded fields, and reads them back by checking each character
 * against a fixed shape.
 */
#include "engine/base/Calendar.h"

#include <fmt/format.h>

namespace vow {

using namespace std::chrono;

std::string FormatDate(local_seconds time) {
  const year_month_day date{DayOf(time)};
  return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::string FormatDateTime(local_seconds time) {
  // DayOf rounds down, so the rest is never negative, even before 1970.
  const hh_mm_ss<seconds> clock{time - DayOf(time)};
  return fmt::format("{} {:02}:{:02}:{:02}", FormatDate(time), clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

std::optional<local_seconds> ParseDateTime(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  constexpr std::size_t kDateLength = 10;
  if (text.size() != kShape.size() && text.size() != kDateLength) return std::nullopt;

  // Year, month, day, hour, minute, second. A date alone leaves the last three at 0, which means
  // midnight.
  std::array<int, 6> fields{};
  std::size_t field = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (kShape[at] != '0') {
      if (text[at] != kShape[at]) return std::nullopt;
      ++field;
    } else {
      if (text[at] < '0' || text[at] > '9') return std::nullopt;
      // "2026" builds up as 2, 20, 202, 2026; the dash then moves on to the month.
      fields[field] = fields[field] * 10 + (text[at] - '0');
    }
  }
  const year_month_day date = year(fields[0]) / fields[1] / fields[2];
  // The digits alone would let 2026-02-30 through; ok() turns it away.
  if (!date.ok() || fields[3] > 23 || fields[4] > 59 || fields[5] > 59) return std::nullopt;
  return local_days(date) + hours(fields[3]) + minutes(fields[4]) + seconds(fields[5]);
}

}  // namespace vow
