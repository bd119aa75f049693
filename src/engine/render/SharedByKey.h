#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vow {

/// The T that is in use under `key`, or else a new one, filled in by `setUp(T&)`. Any thread may ask.
template <class T, class SetUp>
std::shared_ptr<T> SharedByKey(const std::string& key, SetUp setUp) {
  static std::mutex mutex;
  static std::unordered_map<std::string, std::weak_ptr<T>> known;
  static std::size_t sweepAt = 0;

  const std::lock_guard lock(mutex);
  if (known.size() > sweepAt) {
    std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
    sweepAt = known.size() * 2;
  }
  std::weak_ptr<T>& entry = known[key];
  std::shared_ptr<T> shared = entry.lock();
  if (!shared) {
    entry = shared = std::make_shared<T>();
    setUp(*shared);
  }
  return shared;
}

}  // namespace vow
