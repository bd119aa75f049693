/*
 * Helpers that the playtest commands share for output, choosing ways, measuring memory and writing
 * pictures.
 */
#include "playtest/Support.h"

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "walkthroughs/Way.h"

namespace vow {

void PrintLine(const Json& line) {
  // An indent of -1 keeps the object on one line, and `replace` swaps invalid UTF-8 for a
  // substitute character where dump would otherwise throw.
  std::cout << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

std::vector<const Way*> WaysOf(const std::string& scenes) {
  std::vector<const Way*> ways;
  for (const Way& way : AllWays()) {
    // Compared as text, so "3" finds scene 3 but "03" does not.
    if (scenes == "all" || scenes == std::to_string(way.scene)) ways.push_back(&way);
  }
  if (ways.empty()) throw std::runtime_error("there is no way through scene " + scenes);
  return ways;
}

double ResidentMegabytes() {
  double pages = 0;
  double residentPages = 0;
  // The second field counts resident pages: 25600 pages of 4096 bytes give 100. If the file cannot
  // be read, the result is 0.
  std::ifstream("/proc/self/statm") >> pages >> residentPages;
  return residentPages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double Rounded(double value) { return std::round(value * 10) / 10; }

std::string FileName(const std::string& name) {
  std::string file;
  // Unsigned, because isalnum is undefined for negative values. "Day 3: Win" becomes "day-3--win".
  for (const unsigned char letter : name) file += std::isalnum(letter) ? char(std::tolower(letter)) : '-';
  return file;
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  if (!SavePng(bitmap, path)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace vow
