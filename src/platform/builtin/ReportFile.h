#pragma once

#include <filesystem>

#include "platform/builtin/LocalReporters.h"

namespace vow {

/// One JSON line a report. A full file is renamed to "<name>.old", in place of the one before, and a new one begun.
class ReportFile : public ReportSink {
 public:
  explicit ReportFile(std::filesystem::path path, std::uintmax_t maxBytes = 1 << 20)
      : path_(std::move(path)), maxBytes_(maxBytes) {}

  void Write(const Report& report) override;

 private:
  bool MakeRoomFor(std::size_t bytes) const;

  std::filesystem::path path_;
  std::uintmax_t maxBytes_;
  bool warned_ = false;
};

}  // namespace vow
