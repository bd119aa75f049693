#pragma once

#include "engine/scene/Object.h"

namespace vow {

class DriveCar;

/// The garage where the car is decorated, its screen of three steps, and the road to the hall with its traffic,
/// all hidden until their fades; `drive` is linked to them.
void AddCarStages(Object& set, Object& level, DriveCar& drive);

}  // namespace vow
