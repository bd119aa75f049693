#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/Engine.h"
#include "engine/storage/SavedValue.h"

namespace vow {

class SaveFile;

/// The saved state: typed keys in memory. A key that holds another type reads as the default.
class Preferences : public System {
 public:
  /// Purely in memory.
  explicit Preferences(SavedValues values = {});
  /// Kept in `folder`: written on Flush, at a scene change, on pause, on quit and within a second of any change.
  /// Throws std::runtime_error, with a message for the player, when another copy of the game has that save open.
  explicit Preferences(const std::filesystem::path& folder);
  ~Preferences() override;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  void Delete(std::string_view key);
  const SavedValues& Values() const { return values_; }

  /// Writes all changes as one. False when the disk would not take them; they are kept and tried again.
  bool Flush();

 private:
  void Set(std::string_view key, SavedValue value);
  void NoteChange(std::string_view key);
  void WriteWhenDue();
  /// Waiting for the disk would cost frames, so a write runs on a thread of its own.
  void BeginWrite();
  void FinishWrite();

  SavedValues values_;
  std::unique_ptr<SaveFile> file_;
  std::set<std::string> unsaved_;  ///< The keys set or deleted since the last write.
  int framesUnsaved_ = 0;
  std::future<std::set<std::string>> write_;  ///< Gives back the keys that it could not store.
};

inline Preferences& Prefs() { return TheEngine().Get<Preferences>(); }

/// Where the player's save belongs: `$XDG_DATA_HOME/vow-or-never`.
std::filesystem::path DataFolder();

}  // namespace vow
