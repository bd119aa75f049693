#pragma once

#include "content/kit/modelling/Shape.h"

// The craft corner. The room is in metres; what lies on the table is measured in desk units of a quarter metre, with
// y up from the table top and -z toward the one who sits at it. Paper is white in slot 0, to take a colour.
namespace vow::craft {

inline constexpr float kTableHeight = 0.76f;
inline constexpr float kDeskUnit = 0.25f;
inline constexpr float kBackWall = 2.2f;

/// Shelves, a pegboard of ribbons, a window and bunting, against a wall at z = 0.
Shape Fittings();
/// Its top at y = 0, in metres, with the clutter of a busy crafter round its edges.
Shape CraftTable();

/// Lying along x, its middle at the origin.
Shape PaperRoll(float length, float radius);
/// The end of a roll of paper, laid flat from z = 0 to -1 and x = 0 to 1: scale it to size.
Shape Sheet();
/// One blade and its handle, pointing along +z from a pivot at the origin. `side` is 1 or -1.
Shape ScissorBlade(float side);
/// Across the card from x = -1 to 1, with its bow in the middle.
Shape Ribbon(float length);
/// The cut, growing along +z from the origin as it is scaled.
Shape Slit();
/// Dashes along the right edge of a Sheet, where it is to be cut.
Shape CutGuide();
/// A gold border round a card's middle, 1.1 by 1.6 about the origin.
Shape CardLace();
// The three decorations for the card, each about 0.5 across.
Shape Roses();
Shape Daisies();
Shape Bouquet();
/// A pot of pencils, and other small things for the table's edges.
Shape PencilPot();

}  // namespace vow::craft
