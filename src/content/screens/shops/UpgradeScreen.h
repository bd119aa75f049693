#pragma once

namespace vow {

struct Day;

/// The start screen's button for the upgrade store, and on the day that it opens, its tutorial.
void AddUpgradeStore(const Day& day);

}  // namespace vow
