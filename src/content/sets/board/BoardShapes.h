#pragma once

#include "content/kit/modelling/Shape.h"

// The flip board and the room around it. The board's easel stands at the origin, facing -z.
namespace vow::board {

inline constexpr Vec2 kSheet{1.3f, 0.95f};    ///< Metres.
inline constexpr float kSheetCentre = 1.55f;  ///< Its height.
inline constexpr float kSheetFront = -0.06f;  ///< Where its paper lies.
inline constexpr float kBackWall = 1.3f;

/// The easel without its board.
Shape Easel();
/// The board's frame and its clip, around the origin; its paper faces -z.
Shape Board();
Shape Armchair(Color cloth);
Shape Sofa(Color cloth);
/// The furnishings of the room, apart from the board and the seats.
Shape Study();

}  // namespace vow::board
