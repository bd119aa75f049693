#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Math.h"

// The commands of the playtest tool. Each prints one JSON object a line and returns whether all went well.
namespace vow {

struct PlayOptions {
  std::string scenes;  ///< An index, or "all".
  std::string way;     ///< Empty for every way.
  std::filesystem::path shots;
  glm::ivec2 window{720, 1280};
};

struct MonkeyOptions {
  std::uint64_t seed = 1;
  float minutes = 1;
  int scene = 0;  ///< Where it begins; from the loader it is a new game.
};

bool ListCommand();
/// One fresh save through every day and a second lap, quitting every few days.
bool CampaignCommand();
bool MonkeyCommand(const MonkeyOptions& options);
bool PlayCommand(const PlayOptions& options);
bool BenchCommand(const std::string& scenes);
/// Makes only the sheets and sounds whose names start with `prefix`; the sounds' start with "sound".
bool GalleryCommand(const std::filesystem::path& folder, const std::string& prefix);

}  // namespace vow
