/*
 * Appends each report as a line of JSON, opening the file anew for every write and moving it aside
 * first when the line would not fit.
 */
#include "platform/builtin/ReportFile.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Calendar.h"
#include "engine/base/Log.h"

namespace vow {
namespace {

std::string JsonLine(const Report& report) {
  using Json = nlohmann::ordered_json;
  Json line{{"time", FormatDateTime(TheEngine().Now())}, {"service", report.service}, {"name", report.name}};
  for (const ReportParameter& parameter : report.parameters) {
    // The first assignment creates "parameters", so a report without any lacks the key. A repeated
    // name keeps its last value.
    std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
  }
  // With `replace`, invalid UTF-8 becomes a substitute character; by default dump would throw.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

void ReportFile::Write(const Report& report) {
  const std::string line = JsonLine(report);
  const bool written = MakeRoomFor(line.size()) && std::ofstream(path_, std::ios::app) << line << std::flush;
  // The flag flips at the first failure, so later ones are silent.
  if (!written && !std::exchange(warned_, true)) LogWarning("Cannot write to {}", path_.string());
}

bool ReportFile::MakeRoomFor(std::size_t bytes) const {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path_, error);
  // A missing file gives an error here and counts as room. With a limit of 1048576, a file of
  // 1048500 bytes takes a line of 76 but not one of 77.
  if (error || size + bytes <= maxBytes_) return true;
  std::filesystem::rename(path_, std::filesystem::path(path_) += ".old", error);
  return !error;
}

}  // namespace vow
