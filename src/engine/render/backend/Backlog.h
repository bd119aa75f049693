#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace vow {

/// Jobs that run in order on a few worker threads, and that may be called off.
class Backlog {
 public:
  explicit Backlog(int threads) : maxThreads_(threads) {}
  ~Backlog() { CancelAndWait(); }

  void Add(std::function<void()> job);
  /// Drops the jobs that have not begun.
  void Cancel();
  void CancelAndWait();
  /// Those that wait or run.
  int Unfinished();

 private:
  void Work();

  const int maxThreads_;
  std::mutex mutex_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  int threads_ = 0;
};

}  // namespace vow
