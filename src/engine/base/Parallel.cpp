/*
 * One pool of threads, started on first use, takes jobs from a shared queue. ParallelFor hands out
 * its indices through an atomic counter, to helpers posted on that queue and to the calling thread
 * alike. Since the caller works too, a nested call gets through its indices even when the workers
 * are all busy.
 */
#include "engine/base/Parallel.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Errors.h"

namespace vow {
namespace {

class Workers {
 public:
  Workers() {
    // Leaves one core to the caller of ParallelFor, but keeps at least one thread for background
    // jobs, even where the core count is unknown and reads as 0.
    const unsigned count = std::max(2u, std::thread::hardware_concurrency()) - 1;
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this](std::stop_token stop) { Work(stop); });
  }

  int Count() const { return int(threads_.size()); }

  /// An urgent job, which someone waits for, goes before the others.
  void Post(std::function<void()> job, bool urgent) {
    const std::lock_guard lock(mutex_);
    jobs_.insert(urgent ? jobs_.begin() : jobs_.end(), std::move(job));
    posted_.notify_one();
  }

 private:
  void Work(const std::stop_token& stop) {
    while (const auto job = Take(stop)) Guarded(nullptr, job);
  }

  std::function<void()> Take(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    posted_.wait(lock, stop, [this] { return !jobs_.empty(); });
    // The empty function ends the loop in Work; jobs still queued are dropped.
    if (stop.stop_requested()) return {};
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
  }

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<std::function<void()>> jobs_;
  // Declared last and so destroyed first: the threads are stopped and joined while the mutex and
  // the queue still exist.
  std::vector<std::jthread> threads_;
};

Workers& TheWorkers() {
  static Workers workers;
  return workers;
}

}  // namespace

void ParallelFor(int count, const std::function<void(int)>& job) {
  struct Progress {
    std::atomic<int> next = 0;
    std::atomic<int> done = 0;
  };
  // A worker that comes late finds nothing left, and so never touches `job`.
  const auto progress = std::make_shared<Progress>();
  // The counters have shared ownership because a late helper still reads them after ParallelFor
  // has returned.
  const auto work = [progress, count, &job] {
    for (int index = progress->next++; index < count; index = progress->next++) {
      Guarded(nullptr, [&] { job(index); });
      if (++progress->done == count) progress->done.notify_all();
    }
  };
  // The caller is one of the hands, so a count of 3 posts at most 2 helpers, and a count of 1 or
  // less posts none.
  for (int i = 1; i < count && i <= TheWorkers().Count(); ++i) TheWorkers().Post(work, true);
  work();
  // Running out of indices is not the end: other threads may still be inside their last job.
  for (int done = progress->done; done < count; done = progress->done) progress->done.wait(done);
}

void RunInBackground(std::function<void()> job) { TheWorkers().Post(std::move(job), false); }

}  // namespace vow
