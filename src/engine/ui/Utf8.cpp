/*
 * Converts between UTF-8 and code points, one sequence at a time. Both directions use
 * kFirstOfLength: decoding to refuse overlong forms, encoding to choose the length.
 */
#include "engine/ui/Utf8.h"

#include <array>
#include <bit>

namespace vow {
namespace {

/// The first code that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kFirstOfLength = {0, 0x80, 0x800, 0x10000};

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string codes;
  for (std::size_t next = 0; next < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[next++]);
    // Leading ones give the length: 0 is ASCII, 1 a stray continuation byte. A byte that breaks a
    // sequence is not consumed, so decoding resumes on it.
    const int length = std::countl_one(lead);
    if (length == 0) {
      codes += lead;
      continue;
    }
    char32_t code = lead & (0x7F >> length);
    int read = 1;
    for (; read < length && next < utf8.size() && (utf8[next] & 0xC0) == 0x80; ++read) {
      code = code << 6 | (utf8[next++] & 0x3F);
    }
    // C0 80 decodes to 0, below 0x80, so it is refused.
    const bool whole = length >= 2 && length <= 4 && read == length && code >= kFirstOfLength[length - 1];
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    codes += whole && !surrogate && code <= 0x10FFFF ? code : kReplacementCharacter;
  }
  return codes;
}

std::string EncodeUtf8(std::u32string_view codes) {
  std::string utf8;
  for (const char32_t code : codes) {
    int trailing = 3;
    while (code < kFirstOfLength[trailing]) --trailing;
    // The cast keeps the low byte: U+20AC has two trailing bytes, giving 0xE0 | 2 = 0xE2.
    utf8 += char(trailing == 0 ? code : 0xFF80 >> trailing | code >> 6 * trailing);
    while (trailing-- > 0) utf8 += char(0x80 | (code >> 6 * trailing & 0x3F));
  }
  return utf8;
}

}  // namespace vow
