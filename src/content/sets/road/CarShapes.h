#pragma once

#include "content/kit/modelling/Shape.h"

namespace vow {

/// The road runs along +z from its start, with side roads across it.
inline constexpr float kRoadLength = 150;
inline constexpr float kRoadWidth = 7;
inline constexpr float kCrossings[] = {40, 80, 118};  ///< Metres along the road.
inline constexpr float kFinishAt = 140;

/// The garage's floor disc, tyres, shelves of paint and a heart in lights, around a car at the origin.
Shape GarageFittings();
/// Tarmac, lines, crossings, and trees and lamps along the way.
Shape RoadSurface();
/// A pole with an arm that holds a box for two lamps out over the road at this x, facing -z; and a lit lamp to go in
/// it, 3.5 or 3.05 m up.
inline constexpr float kTrafficLampX = -2.4f;
Shape TrafficLightPost();
Shape TrafficLamp(Color color);

}  // namespace vow
