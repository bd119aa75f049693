/*
 * Stores typed values in one table of an SQLite file: reads them all after an integrity check,
 * writes chosen keys in one transaction, and copies a whole database into another. Statements are
 * owned by smart pointers that finalize them, also when an error is thrown. Result codes go
 * through Check, which turns failures into a DatabaseError and tells damaged contents from other
 * trouble.
 */
#include "engine/storage/Database.h"

#include <sqlite3.h>

#include <optional>
#include <utility>

namespace vow {
namespace {

/// How long to wait for another program that is reading the file.
constexpr int kBusyMilliseconds = 100;

void Check(int result) {
  // Stepping a statement reports success as a row or as done, not as SQLITE_OK.
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // The statements are fixed, so a plain SQLITE_ERROR means that the table is not ours.
  const bool damage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errstr(result), damage);
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The length is asked for after the text, since fetching the text may convert the value. Using
  // it keeps zero bytes inside the string.
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

std::optional<SavedValue> ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      // SQLite integers have 64 bits. One such as 3000000000 does not fit an int, so Read leaves
      // its row out instead of cutting it down.
      if (!std::in_range<int>(sqlite3_column_int64(row, column))) return std::nullopt;
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
      return float(sqlite3_column_double(row, column));
    case SQLITE_TEXT:
      return TextAt(row, column);
    default:
      return std::nullopt;
  }
}

void Bind(sqlite3_stmt* statement, int place, int value) { Check(sqlite3_bind_int(statement, place, value)); }
void Bind(sqlite3_stmt* statement, int place, float value) { Check(sqlite3_bind_double(statement, place, value)); }
void Bind(sqlite3_stmt* statement, int place, const std::string& value) {
  // SQLITE_STATIC makes no copy, so the string must outlive the step. In Write it belongs to
  // `keys` or `values`, which do.
  Check(sqlite3_bind_text(statement, place, value.data(), int(value.size()), SQLITE_STATIC));
}

}  // namespace

Database::Database(const std::filesystem::path& path) : handle_(nullptr, sqlite3_close) {
  sqlite3* handle = nullptr;
  const int result = sqlite3_open(path.c_str(), &handle);
  // SQLite can hand back a handle even when opening fails, so it is owned before the check may
  // throw.
  handle_.reset(handle);
  Check(result);
  sqlite3_busy_timeout(handle, kBusyMilliseconds);
}

SavedValues Database::Read() {
  const Statement check = Prepare("PRAGMA integrity_check(1)");
  if (!Step(check) || TextAt(check.get(), 0) != "ok") throw DatabaseError("it fails its check", true);

  SavedValues values;
  const Statement rows = Prepare("SELECT key, value FROM prefs");
  while (Step(rows)) {
    if (auto value = ValueAt(rows.get(), 1)) values.emplace(TextAt(rows.get(), 0), std::move(*value));
  }
  return values;
}

void Database::Write(const SavedValues& values, const std::set<std::string>& keys) {
  // Takes the write lock now, so a busy file fails before anything has changed. It stands outside
  // the try because there is no transaction to roll back yet.
  Run("BEGIN IMMEDIATE");
  try {
    // `value` has no declared type, so SQLite keeps each one as it was given.
    Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      const bool deleted = found == values.end();
      const Statement change =
          Prepare(deleted ? "DELETE FROM prefs WHERE key = ?" : "REPLACE INTO prefs(key, value) VALUES (?, ?)");
      Bind(change.get(), 1, key);
      if (!deleted) std::visit([&](const auto& value) { Bind(change.get(), 2, value); }, found->second);
      Step(change);
    }
    Run("COMMIT");
  } catch (const DatabaseError&) {
    // Called directly and its result ignored, so that a failing rollback cannot replace the error
    // that is rethrown.
    sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::CopyTo(Database& target) {
  sqlite3_backup* copy = sqlite3_backup_init(target.handle_.get(), "main", handle_.get(), "main");
  if (!copy) Check(sqlite3_errcode(target.handle_.get()));
  // A count of -1 copies all pages in a single step.
  const int result = sqlite3_backup_step(copy, -1);
  // Released before the check, which may throw.
  sqlite3_backup_finish(copy);
  Check(result);
}

Database::Statement Database::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

bool Database::Step(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  Check(result);
  return result == SQLITE_ROW;
}

}  // namespace vow
