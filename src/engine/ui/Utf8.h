#pragma once

#include <string>
#include <string_view>

namespace vow {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Each malformed sequence becomes kReplacementCharacter.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view codes);

}  // namespace vow
