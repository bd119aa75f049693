#pragma once

#include <functional>

namespace vow {

/// Runs `job(0)` to `job(count - 1)` on all cores and returns when all are done. A job may call it again.
void ParallelFor(int count, const std::function<void(int)>& job);

/// Runs `job` on a worker thread, some time later.
void RunInBackground(std::function<void()> job);

}  // namespace vow
