#pragma once

#include "content/kit/modelling/Shape.h"

// The witch's potion room: the cauldron in the middle of the floor, the shelf of potions behind it, the bowl of
// skulls on a stool to its left. Each shape stands on its own origin unless it says otherwise.
namespace vow::potion {

inline constexpr float kCauldronRadius = 0.55f;
inline constexpr float kWaterHeight = 0.66f;  ///< Of the brew's surface, above the floor.
inline constexpr float kShelfHeight = 0.95f;

Shape Hearth();
Shape Cauldron();
/// The brew's surface: one flat disc, whose colour the brewing changes.
Shape Water();
/// A ring on the water that swells while it is stirred.
Shape Ripple();
Shape Shelf();
/// Jars, herbs, candles and a moon at the window, for the walls.
Shape Clutter();
/// Upright, its spout at (0, kBottleHeight, 0).
Shape Bottle(Color liquid);
inline constexpr float kBottleHeight = 0.36f;
/// The brew as it came out: a round flask.
Shape Flask(Color liquid);
/// Lying along +x, its bowl at the origin.
Shape Spoon();
/// Its head at the origin, the handle up +y.
Shape Pestle();
Shape Bowl();
Shape Stool();
Shape Skull();
/// One falling drop, in white for its colour to be set.
Shape Drop();
/// Basil, as the spell left him when the potion was wrong. About 0.5 tall.
Shape Frog();

}  // namespace vow::potion
