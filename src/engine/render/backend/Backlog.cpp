/*
 * Queues jobs under one mutex for a limited number of background workers. A worker ends when it
 * finds the queue empty, and a later Add starts another.
 */
#include "engine/render/backend/Backlog.h"

#include <utility>

#include "engine/base/Errors.h"
#include "engine/base/Parallel.h"

namespace vow {

void Backlog::Add(std::function<void()> job) {
  const std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  if (threads_ == maxThreads_) return;
  ++threads_;
  RunInBackground([this] { Work(); });
}

void Backlog::Cancel() {
  const std::lock_guard lock(mutex_);
  jobs_.clear();
}

void Backlog::CancelAndWait() {
  Cancel();
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return threads_ == 0; });
}

int Backlog::Unfinished() {
  const std::lock_guard lock(mutex_);
  return int(jobs_.size()) + threads_;
}

void Backlog::Work() {
  std::unique_lock lock(mutex_);
  while (!jobs_.empty()) {
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    // The exchange makes the job a temporary, so its captures are gone before the lock is taken
    // again.
    Guarded(nullptr, std::exchange(job, {}));
    lock.lock();
  }
  --threads_;
  // Notified under the lock, so that CancelAndWait cannot return and let the backlog be destroyed
  // during this call.
  idle_.notify_all();
}

}  // namespace vow
