#pragma once

#include <string>
#include <string_view>

namespace vow {

enum class ClosetType { hair, dress };

/// The names under which one of the closets saves.
struct ClosetKeys {
  std::string_view prefix;

  /// Holds the index of the item that is worn.
  std::string Chosen(ClosetType type) const;
  std::string Sold(ClosetType type, int index) const;
  std::string Selected(ClosetType type, int index) const;

  int ChosenIndex(ClosetType type) const;
};

inline constexpr ClosetKeys kHeroineCloset{""};
inline constexpr ClosetKeys kPetCloset{"Pet_"};
inline constexpr ClosetKeys kDateCloset{"Date_"};

inline constexpr const char* kGlassesKey = "Glasses";

/// Sets `flag` from a key that holds 1 or 0. Any other value leaves it as it is.
void ReadSwitch(std::string_view key, bool& flag, bool whenUnsaved = false);

}  // namespace vow
