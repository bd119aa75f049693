#pragma once

#include <cstdint>

namespace vow {

/// A small generator that gives the same numbers on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Next();
  /// From 0 up to, but not, 1.
  float Value();
  float Range(float low, float high) { return low + (high - low) * Value(); }
  /// From `low` up to, but not, `end`; `low` when that is empty.
  int Range(int low, int end);
  bool Chance(float probability) { return Value() < probability; }

 private:
  std::uint64_t state_;
};

}  // namespace vow
