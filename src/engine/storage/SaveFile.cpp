#include "engine/storage/SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/Database.h"

namespace vow {
namespace {

namespace fs = std::filesystem;

/// False for a file that is missing, or whose first write never finished.
bool HasContents(const fs::path& file) { return fs::exists(file) && !fs::is_empty(file); }

/// What is wrong with the contents of a file, if anything. Looking also undoes a write that was cut short.
std::optional<std::string> FindDamage(const fs::path& file) {
  try {
    if (HasContents(file)) Database(file).Read();
  } catch (const DatabaseError& error) {
    if (!error.damage) throw;
    if (HasContents(file)) return error.what();
  }
  return std::nullopt;
}

/// The values in `file`; nothing when it is missing, empty, damaged or out of reach.
std::optional<SavedValues> TryRead(const fs::path& file) {
  try {
    if (HasContents(file)) return Database(file).Read();
  } catch (const std::runtime_error&) {
    // The callers say what follows from it.
  }
  return std::nullopt;
}

/// Renames `file` without replacing one that was kept aside before.
fs::path KeepAside(const fs::path& file) {
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  fs::rename(file, aside);
  return aside;
}

void Copy(const fs::path& from, const fs::path& to) {
  Database target(to);
  Database(from).CopyTo(target);
}

}  // namespace

SaveFile::SaveFile(fs::path folder)
    : folder_(std::move(folder)), save_(folder_ / "save.db"), goodCopy_(folder_ / "save.db.good") {
  // A limit on file size must fail the write, not end the game.
  std::signal(SIGXFSZ, SIG_IGN);
  if (!Lock()) {
    throw std::runtime_error(
        fmt::format("Vow or Never is already running with the save in {}. Close it first.", folder_.string()));
  }
}

SaveFile::~SaveFile() {
  if (lock_ >= 0) close(lock_);
}

bool SaveFile::Lock() {
  if (lock_ >= 0) return true;
  // Locking the folder itself needs no write, and the system lets go when the process dies.
  std::error_code ignored;
  fs::create_directories(folder_, ignored);
  lock_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0 || flock(lock_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
  close(std::exchange(lock_, -1));
  return false;
}

SavedValues SaveFile::Load() {
  try {
    Repair();
    if (!HasContents(save_)) return {};
    SavedValues values = Database(save_).Read();
    KeepGoodCopy();
    return values;
  } catch (const std::runtime_error& error) {
    LogWarning("Cannot use the save {} ({}). Playing on, and leaving it as it is.", save_.string(), error.what());
    std::optional<SavedValues> values = TryRead(goodCopy_);
    unread_ = !values;
    return values.value_or(SavedValues{});
  }
}

void SaveFile::Repair() {
  const std::optional<std::string> damage = FindDamage(save_);
  if (!damage && HasContents(save_)) return;

  const bool haveCopy = TryRead(goodCopy_).has_value();
  const char* next = haveCopy ? "Going on from the last good copy." : "Starting afresh.";
  if (damage) {
    const fs::path aside = KeepAside(save_);
    LogWarning("The save is damaged ({}) and is kept as {}. {}", *damage, aside.string(), next);
  }
  if (!haveCopy) return;
  Copy(goodCopy_, save_);
  if (!damage) LogWarning("The save {} is missing. {}", save_.string(), next);
}

bool SaveFile::Write(const SavedValues& values, const std::set<std::string>& keys) {
  try {
    if (!Lock()) throw std::runtime_error("another copy of the game has it");
    Repair();
    if (unread_ && TryRead(save_)) throw std::runtime_error("it holds a game that could not be read at the start");
    unread_ = false;
    // A save that was lost during play, along with its copy, needs every key again.
    std::set<std::string> needed = keys;
    if (!HasContents(save_)) {
      for (const auto& entry : values) needed.insert(entry.first);
    }
    Database(save_).Write(values, needed);
  } catch (const std::runtime_error& error) {
    if (!std::exchange(failing_, true)) {
      LogWarning("Cannot write the save {} ({}). Playing on, and trying again.", save_.string(), error.what());
    }
    return false;
  }
  if (std::exchange(failing_, false)) LogInfo("The save is written again.");
  KeepGoodCopy();
  return true;
}

void SaveFile::KeepGoodCopy() {
  try {
    if (FindDamage(goodCopy_)) KeepAside(goodCopy_);
    Copy(save_, goodCopy_);
  } catch (const std::runtime_error&) {
    // The save itself is whole, and the next write brings the copy up to date.
  }
}

}  // namespace vow
