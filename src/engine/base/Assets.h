#pragma once

#include <filesystem>
#include <string_view>

namespace vow {

/// The path of `name` in the asset folder beside the executable.
std::filesystem::path AssetPath(std::string_view name);

}  // namespace vow
