#pragma once

#include "content/kit/modelling/Shape.h"

namespace vow::props {

// Those that swim float on the origin and head along +z.
Shape Swan();
Shape Duckling();
Shape Sailboat();
/// A few pads, and a flower.
Shape WaterLilies();

Shape Reeds();
/// A clump, 1 m across.
Shape Tulips(Color color = 0xFF5C8A);
Shape HotAirBalloon();
/// Plump, and 1 m tall.
Shape QuestionMark();
/// A large present without its lid, 0.56 m high.
Shape BoxOfCoins();
/// Around the origin.
Shape BoxLid();

}  // namespace vow::props
