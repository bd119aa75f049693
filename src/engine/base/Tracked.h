#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vow {

/// Names one Tracked for ever: a slot is reused, but never with the same generation.
struct TrackedId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool operator==(const TrackedId&) const = default;
};

/// Anything that a Ref can point at. Main thread only.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  /// For error messages.
  virtual std::string Describe() const;

  TrackedId Id() const { return id_; }
  static bool IsAlive(TrackedId id) { return id.generation != 0 && generations_[id.slot] == id.generation; }

 private:
  static const std::uint32_t* generations_;
  TrackedId id_;
};

}  // namespace vow
