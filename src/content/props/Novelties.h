#pragma once

#include "content/kit/modelling/Shape.h"

namespace vow::props {

/// 1 long, from the origin along +z. To be stretched.
Shape LongNose(Color skin);
/// Two leaves and a blossom, 1 high.
Shape Sprig();
/// The starry plinth of a toy figure as large as a person. Its top is at the origin.
Shape ToyPlinth();

}  // namespace vow::props
