#pragma once

#include "content/kit/modelling/Shape.h"

namespace vow::props {

/// Without its wings, around the origin, facing -z.
Shape BatBody();
/// Hinged at the origin, and reaching along +x.
Shape BatWing();
/// With a straw. Held at the origin.
Shape TomatoJuice();

/// A witch's crystal ball's stand: three gilt claws in a cushioned ring, holding the ball's centre `kCrystalHeight`
/// up.
Shape CrystalStand();
/// The glass, of radius `kCrystalRadius` round the origin, with a cloud inside and stars that show it turning.
Shape CrystalBall();
inline constexpr float kCrystalRadius = 0.13f;
inline constexpr float kCrystalHeight = 0.22f;

}  // namespace vow::props
