#pragma once

#include "content/kit/modelling/Shape.h"

// The vat's own props, which stand on the origin with their front to -z.
namespace vow::groom_lab {

inline constexpr float kPedestal = 0.14f;               ///< The height that he stands at.
inline constexpr float kTray = 1.02f;                   ///< The potion stand's top.
inline constexpr float kPushed = 0.03f, kDrawn = 0.3f;  ///< The plunger's height in the barrel.

Shape Pedestal();
/// Two glass columns of bubbling tonic either side of him, and a ring of light overhead.
Shape Vat();
Shape PotionStand();
/// The syringe stands on its barrel's foot, with the needle down.
Shape Barrel();
Shape Plunger();
/// One unit high: scaled to the dose.
Shape Liquid();

}  // namespace vow::groom_lab
