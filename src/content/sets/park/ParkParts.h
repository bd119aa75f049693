#pragma once

#include "content/kit/modelling/Shape.h"
#include "content/sets/park/Park.h"

// What the files of the park share. The lake lies around the origin; `turns` are those of Around.
namespace vow::park {

inline constexpr float kPathHalfWidth = 1.3f;
inline constexpr float kWaterLevel = -0.26f;
/// The path goes on this far behind the doors.
inline constexpr float kPorchDepth = 3;

/// From the lake's middle to the water's edge.
float Shore(float turns);
/// Negative over the water.
float FromShore(Vec3 point);
Path Trail();
Vec3 Beside(const Path& trail, float distance, float right, float height = 0);

Shape Lawns(Color grass);
/// Paved on land, and a bridge over the cove.
Shape Promenade();

/// The water, and all that swims on it.
void AddLake(const Park& park, const ParkLook& look);
void AddPlanting(const Park& park, const ParkLook& look);
/// Returns the doors' animator.
Animator& AddPavilion(Object& spot);

}  // namespace vow::park
