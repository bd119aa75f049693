/*
 * Builds the preference names of a closet from its prefix, the type's name and, for a single item,
 * its index.
 */
#include "game/wardrobe/closet/ClosetKeys.h"

#include <fmt/format.h>

#include "engine/storage/Preferences.h"

namespace vow {
namespace {

const char* NameOf(ClosetType type) { return type == ClosetType::hair ? "Hair" : "Dress"; }

}  // namespace

std::string ClosetKeys::Chosen(ClosetType type) const { return fmt::format("{}Char{}", prefix, NameOf(type)); }

// Hair 3 of the pet closet gives Pet_HairIsSold3.
std::string ClosetKeys::Sold(ClosetType type, int index) const {
  return fmt::format("{}{}IsSold{}", prefix, NameOf(type), index);
}

std::string ClosetKeys::Selected(ClosetType type, int index) const {
  return fmt::format("{}{}IsSelected{}", prefix, NameOf(type), index);
}

int ClosetKeys::ChosenIndex(ClosetType type) const { return Prefs().GetInt(Chosen(type)); }

// An unsaved key counts as whenUnsaved; the flag keeps its old value only for a saved one such as
// 2.
void ReadSwitch(std::string_view key, bool& flag, bool whenUnsaved) {
  const int value = Prefs().GetInt(key, whenUnsaved ? 1 : 0);
  if (value == 0 || value == 1) flag = value == 1;
}

}  // namespace vow
