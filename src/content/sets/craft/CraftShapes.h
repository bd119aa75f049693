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
// The envelope's pieces, lying on the table.

inline constexpr Vec2 kLetterSize{1.3f, 1.7f};
inline constexpr Vec2 kNameSize{0.9f, 0.28f};
inline constexpr Vec2 kEnvelopeSize{1.5f, 1.05f};
inline constexpr float kPocketHeight = 0.14f;  ///< Room under its front for a letter with stickers on.

/// Cream, with a border, lines of writing, and the two frames where the names go, at `nameRows` from its middle.
Shape Letter(Vec2 nameRows);
/// A plaque with a name written on it; `bride` has a heart, the groom a bow tie.
Shape NamePlate(bool bride);
/// The dashed outline of a name plate, where it is to go.
Shape NameMark(bool bride);
/// Five stickers, by number: a heart, a star, a daisy, a ring and a bow.
Shape Sticker(int number);
/// The pocket and back, in slot 0 with a uv laid on from above, and the hinge of the flap at +z.
Shape EnvelopeBody();
/// Hinged along x at the origin, lying open toward +z.
Shape EnvelopeFlap();
// The gift box: its wrapping is slot 0, with a uv laid on round its sides.

inline constexpr float kBoxWidth = 1.3f;
inline constexpr float kBoxHeight = 0.8f;

/// Open at the top, standing on the origin.
Shape GiftBoxBase();
/// Hinged along x at the origin, lying toward +z when closed.
Shape GiftFlap();
/// Standing on the origin, a little wider than the box, with a bow on top.
Shape GiftLid();
/// A pot of pencils, and other small things for the table's edges.
Shape PencilPot();

}  // namespace vow::craft
