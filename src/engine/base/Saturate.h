#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Sums of values that come from the save, which may hold anything.
namespace vow {

/// The int nearest to `value`.
constexpr int Saturate(std::int64_t value) {
  return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int left, int right) { return Saturate(std::int64_t{left} + right); }
constexpr int SaturatingSubtract(int left, int right) { return Saturate(std::int64_t{left} - right); }

}  // namespace vow
