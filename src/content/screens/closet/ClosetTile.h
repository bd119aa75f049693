#pragma once

#include "content/kit/widgets/Tiles.h"

namespace vow {

class MenuClosetItem;

/// Adds a tile, named after the item's object, to the grid, and links the item to its parts. A press anywhere on it
/// does what its strip says: buy, watch a video, or choose.
void AddClosetTile(Grid& grid, MenuClosetItem& item, const Picture& portrait);

}  // namespace vow
