#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/storage/SavedValue.h"

namespace vow {

/// The save on the disk: `save.db`, and `save.db.good`, its last good copy. Trouble with either is logged once and
/// never stops the game.
class SaveFile {
 public:
  /// Takes the folder for this copy of the game. Throws std::runtime_error when another copy has it.
  explicit SaveFile(std::filesystem::path folder);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  /// A damaged save is kept aside, and its last good copy takes its place.
  SavedValues Load();
  /// Stores or deletes all of `keys`, or none of them and returns false.
  bool Write(const SavedValues& values, const std::set<std::string>& keys);

 private:
  /// False when another copy of the game has the folder.
  bool Lock();
  /// Leaves a sound save in place, or none. Throws when the disk does not allow it.
  void Repair();
  void KeepGoodCopy();

  std::filesystem::path folder_;
  std::filesystem::path save_;
  std::filesystem::path goodCopy_;
  int lock_ = -1;
  bool unread_ = false;   ///< There is a save that could not be read, so the game is not playing on from it.
  bool failing_ = false;  ///< The last write failed.
};

}  // namespace vow
