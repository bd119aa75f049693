#pragma once

#include <chrono>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

namespace vow {

struct Way;

using Json = nlohmann::ordered_json;

void PrintLine(const Json& line);

/// The ways of the scene that `scenes` gives by index, or of "all". Throws when there is no such scene.
std::vector<const Way*> WaysOf(const std::string& scenes);

/// The memory that the process holds now.
double ResidentMegabytes();

/// To a tenth, for printing.
double Rounded(double value);

/// Lower case, with dashes for all else than letters and digits.
std::string FileName(const std::string& name);

/// Throws when the file cannot be written.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& path);

/// A renderer that needs no display.
struct Studio {
  GlContext context;
  Renderer renderer;
};

class Stopwatch {
 public:
  double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace vow
