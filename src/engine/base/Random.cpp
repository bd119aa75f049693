/*
 * Steps a 64-bit state by a constant and scrambles it, so that the seed alone fixes the sequence.
 */
#include "engine/base/Random.h"

namespace vow {

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
  return mixed ^ (mixed >> 31);
}

// A float holds 24 bits exactly, so this can't round up to 1.
float Random::Value() { return float(Next() >> 40) / float(1 << 24); }

int Random::Range(int low, int end) {
  if (end <= low) return low;
  // Worked in 64 bits, since `end - low` may not fit an int.
  return int(low + std::int64_t(Next() % std::uint64_t(std::int64_t(end) - low)));
}

}  // namespace vow
