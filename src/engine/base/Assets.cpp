/*
 * Finds the folder once, through Linux's link to the running executable, and reuses it.
 */
#include "engine/base/Assets.h"

namespace vow {

std::filesystem::path AssetPath(std::string_view name) {
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  return folder / name;
}

}  // namespace vow
