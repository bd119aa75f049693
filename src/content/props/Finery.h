#pragma once

#include "content/kit/modelling/Shape.h"

// What the skin shop sells. Unlike other props, these face +z, as the heroine does.
namespace vow::finery {

// Round a head of radius 1 at the origin.
Shape RoseCrown();
Shape Butterflies();
Shape BunnyBand();
Shape StarHalo();
Shape HeartTiara();

// On a slim woman at rest, clear of the widest gown.
Shape FeatherBoa();
Shape PetalCollar();
Shape Capelet();
Shape StarryCloak();
Shape RoyalMantle();

// Behind or beside her.
Shape HeartBalloons();
Shape FairyWings();
Shape AngelWings();
/// These two go round her.
Shape Doves();
Shape Stardust();

}  // namespace vow::finery
