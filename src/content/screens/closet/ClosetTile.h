#pragma once

#include "content/kit/widgets/Tiles.h"

namespace vow {

class ClosetItem;

/// Adds a tile, named after the item's object, to the grid, and links the item to its parts. A press anywhere on it
/// does what its strip says: buy, watch a video, or choose. Returns the tile's picture.
Image& AddClosetTile(Grid& grid, ClosetItem& item, const Picture& portrait);

/// The heroine in a hairdo or a dress of her closet, by its index there.
Picture HairPortrait(Object& owner, int index);
Picture DressPortrait(Object& owner, int index);

}  // namespace vow
