#pragma once

#include <array>

#include "content/kit/figure/SwapFigure.h"

namespace vow {

namespace made_man {
/// The builds and the heads, in the order of the potions: thin, stout, strong and fit.
inline constexpr int kTypes = 4;
inline constexpr int kStout = 1, kFit = 3;
/// The types' names, as the log calls them.
inline constexpr std::array<const char*, kTypes> kTypeNames{"Goblin", "Fat", "Bulk", "Fit"};
/// The outfits, by their index among each build's.
enum Kind { kDirty, kGold, kNormal };
}  // namespace made_man

/// The man made in the laboratory, as both the making and his wedding see him. "Object" and an index name the same part
/// on both days, so the order of `parts` never changes; its first four make the man of a player who never made one.
/// The dirty outfits are tagged bad.
struct MadeMan {
  SwapFigure swap;
  Objects parts;
};

/// Shows the fit man as he leaves the vat: bald, and in his underwear.
MadeMan BuildMadeMan(Object& parent, Vec3 position = {}, float yaw = 0);

}  // namespace vow
