#pragma once

namespace vow {

/// The counts of shown adverts that are reported.
constexpr bool IsImpressionMilestone(int count) {
  return count == 1 || count == 3 || count == 5 || count == 10 || count == 20 || count == 30;
}

/// The days whose end is reported for attribution.
constexpr bool IsMilestoneDay(int day) { return (day >= 1 && day <= 5) || day == 10 || day == 20 || day == 30; }

}  // namespace vow
