#pragma once

#include <map>
#include <string>
#include <variant>

namespace vow {

using SavedValue = std::variant<int, float, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

}  // namespace vow
