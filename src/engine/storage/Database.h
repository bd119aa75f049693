#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>

#include "engine/storage/SavedValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vow {

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), damage(isDamage) {}
  bool damage;  ///< The file's contents are at fault, not the disk.
};

/// One SQLite file with the table `prefs(key, value)`. Every operation throws DatabaseError when it fails.
class Database {
 public:
  /// Makes the file when there is none.
  explicit Database(const std::filesystem::path& path);

  /// Checks the whole file first; one without the table is damaged.
  /// Rows of a type that the game does not use are left out.
  SavedValues Read();
  /// In one transaction, stores each of `keys` as `values` has it, or deletes it.
  void Write(const SavedValues& values, const std::set<std::string>& keys);
  /// In one transaction, makes `target` the same as this.
  void CopyTo(Database& target);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  Statement Prepare(const char* sql);
  /// True while there is a row.
  bool Step(const Statement& statement);
  void Run(const char* sql) { Step(Prepare(sql)); }

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace vow
