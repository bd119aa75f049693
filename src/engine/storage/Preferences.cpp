/*
 * Holds typed values in memory and saves the changed ones through a SaveFile. Set and Delete note
 * the key; a frame step or Flush then passes the noted keys, with a copy of the values, to a write
 * on another thread. Keys that it could not store come back and are tried again. One write runs at
 * a time, and without a file no key is noted, so none is written.
 */
#include "engine/storage/Preferences.h"

#include <cstdlib>
#include <utility>

#include "engine/storage/SaveFile.h"

namespace vow {
namespace {

/// Half a second, so that a change is on the disk within a second even when frames run late.
constexpr int kFramesBeforeWrite = 30;

template <class T>
T ValueOr(const SavedValues& values, std::string_view key, T fallback) {
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

std::filesystem::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

Preferences::Preferences(SavedValues values) : values_(std::move(values)) {}

Preferences::Preferences(const std::filesystem::path& folder) : file_(std::make_unique<SaveFile>(folder)) {
  values_ = file_->Load();
  TheEngine().AddStep(Phase::Output, [this] { WriteWhenDue(); });
  TheEngine().sceneChanged.Add(*this, [this] { Flush(); });
  TheEngine().paused.Add(*this, [this](bool) { Flush(); });
}

// Also waits for the write under way, which uses `file_` through a plain pointer.
Preferences::~Preferences() { Flush(); }

int Preferences::GetInt(std::string_view key, int fallback) const { return ValueOr(values_, key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return ValueOr(values_, key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  return ValueOr(values_, key, std::move(fallback));
}

void Preferences::Set(std::string_view key, SavedValue value) {
  const auto found = values_.find(key);
  // Setting an equal value causes no write. The type counts too: the int 1 and the float 1 differ.
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  NoteChange(key);
}

void Preferences::Delete(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) NoteChange(key);
}

void Preferences::NoteChange(std::string_view key) {
  if (file_) unsaved_.emplace(key);
}

bool Preferences::Flush() {
  // First takes back the keys that an earlier write failed to store, so the new write includes
  // them.
  BeginWrite();
  FinishWrite();
  return unsaved_.empty();
}

void Preferences::WriteWhenDue() {
  // A finished write stays valid until its result is fetched, so the count goes on and its failed
  // keys are picked up even when nothing else changes.
  if ((write_.valid() || !unsaved_.empty()) && ++framesUnsaved_ >= kFramesBeforeWrite) BeginWrite();
}

void Preferences::BeginWrite() {
  FinishWrite();
  framesUnsaved_ = 0;
  if (unsaved_.empty()) return;
  // The task gets its own copy of the values, so the game can go on changing them meanwhile.
  write_ = std::async(std::launch::async, [file = file_.get(), values = values_, keys = std::exchange(unsaved_, {})] {
    return file->Write(values, keys) ? std::set<std::string>{} : keys;
  });
}

void Preferences::FinishWrite() {
  // A key changed again during the write is merged into one entry, and the next write takes its
  // newest value.
  if (write_.valid()) unsaved_.merge(write_.get());
}

std::filesystem::path DataFolder() {
  // By the XDG rules a relative path counts as unset.
  std::filesystem::path base = PathFromEnvironment("XDG_DATA_HOME");
  if (!base.is_absolute()) base = PathFromEnvironment("HOME") / ".local/share";
  return base / "vow-or-never";
}

}  // namespace vow
