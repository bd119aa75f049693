#pragma once

#include <span>
#include <string_view>

#include "content/kit/figure/Person.h"

// Names fit to show the player, and usual colours. Each table is in the order of its enumeration.
namespace vow {

struct GarmentEntry {
  std::string_view name;
  Color fabric, trim, accent;
  std::optional<Color> legs;  ///< The fabric's when unset.
};

struct ItemEntry {
  std::string_view name;
  Color color, trim;
  bool coversHair = false;
};

std::span<const std::string_view> HairStyleNames();
std::span<const GarmentEntry> Garments();
std::span<const ItemEntry> Items();

inline std::string_view NameOf(HairStyle style) { return HairStyleNames()[int(style)]; }
inline const GarmentEntry& EntryOf(Garment garment) { return Garments()[int(garment)]; }
inline const ItemEntry& EntryOf(Item item) { return Items()[int(item)]; }

}  // namespace vow
