#pragma once

#include <span>
#include <string_view>

namespace vow {

/// Every key that the game keeps in the save, in one table: a new key goes here, or the ways fail on it.
std::span<const std::string_view> SavedKeys();
/// The keys that are followed by an item's or a scene's index, as "HairIsSold" and 3 for hair item 3.
std::span<const std::string_view> SavedKeyPrefixes();
/// Whether `key` is one of the table's, or a prefix of it followed by a whole number.
bool IsSavedKey(std::string_view key);

}  // namespace vow
