#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/MeshData.h"

namespace vow {

/// A watcher's sight: a wedge standing on the floor, along +z from its apex. What catches and what is drawn of it are
/// both made from these numbers, so the player sees exactly what catches.
struct Wedge {
  float range = 6;    ///< Metres.
  float angle = 70;   ///< Degrees, the whole width.
  float height = 2;   ///< Metres above the floor.
  int segments = 12;  ///< Straight pieces of the far edge.
};

/// The floor's outline, from the apex round the far edge, in the plane y = 0.
std::vector<Vec3> WedgeOutline(const Wedge& wedge);

/// The outline at the floor and at the wedge's height: a hull collider's corners.
std::vector<Vec3> WedgeCorners(const Wedge& wedge);

/// The wedge's floor as a see-through fan, a hair above y = 0, clearer toward the edge and with a brighter rim.
MeshData FanMesh(const Wedge& wedge, Color color);

/// Gives `eye` (standing on the floor) a child "sight" with the wedge as a trigger that touches and rays pass through,
/// and its fan. Returns the trigger; hide the child to close the eye.
Collider& AddVisionCone(Object& eye, const Wedge& wedge, Color color = Color(0xFFE45C, 0.5f));

}  // namespace vow
