/*
 * Keeps the ways sorted by scene, in a table built on first use so that Walkthrough objects at
 * namespace scope can fill it during startup.
 */
#include "walkthroughs/Way.h"

namespace vow {
namespace {

std::vector<Way>& Table() {
  static std::vector<Way> ways;
  return ways;
}

}  // namespace

Walkthrough::Walkthrough(const std::vector<Way>& ways) {
  for (const Way& way : ways) {
    // Inserting before the first later scene keeps ways of one scene in the order they were added.
    const auto later = [&](const Way& other) { return other.scene > way.scene; };
    Table().insert(std::find_if(Table().begin(), Table().end(), later), way);
  }
}

const std::vector<Way>& AllWays() { return Table(); }

}  // namespace vow
