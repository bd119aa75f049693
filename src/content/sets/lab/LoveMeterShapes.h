#pragma once

#include "content/kit/modelling/Shape.h"

// The love meter's parts, and the measures that its moving ones go by. The platform's middle is the origin.
namespace vow::meter {

inline constexpr float kDeckHeight = 0.2f;
inline constexpr float kSeatHeight = 0.38f;  ///< Above the deck.
inline constexpr Vec3 kGaugeCentre{0, 2.6f, 1.2f};
inline constexpr float kGaugeRadius = 0.74f;
inline constexpr Vec3 kTankTop{1.12f, 1.85f, 1.3f};  ///< Of the right one, where its coil stands.
inline constexpr Vec3 kLeverPivot{0, 0.72f, -3.3f};
inline constexpr float kLeverLength = 0.42f;

Vec3 LampPlace(int index);

/// All that stands still: the plinth, the tower with its tanks, and the console.
Shape Housing();
Shape Deck();
/// On the deck, for someone who faces -z.
Shape Seat(Color cushion);
/// Upright from its pivot, without its knob.
Shape Lever();

}  // namespace vow::meter
