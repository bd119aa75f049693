#pragma once

#include <string>

#include "content/kit/modelling/Shape.h"
#include "engine/scene/Object.h"

namespace vow {

/// A chequered floor, centred on the origin. Long thin tiles make planks.
Shape Tiles(Vec2 size, Vec2 tile, Color light, Color dark);

struct Wallpaper {
  Color bottom = 0xFFE3C8;
  Color top = 0xF9B8A8;
  float stripe = 1.12f;  ///< How much lighter every other stripe is; 1 for none.
};

inline constexpr float kStripeWidth = 0.19f;

/// A wall in the plane z = 0, facing -z, from x = `left` to `right`. `doorway` is the size of a round-topped opening
/// at x = 0, whose width should be an even number of stripes.
Shape PaperedWall(float left, float right, float height, const Wallpaper& paper, Vec2 doorway = {});

struct RoomLook {
  Vec3 size{6, 4, 8};
  Wallpaper paper;
  Color skirting = kWhite;
  Color floor = 0xE2A870;
  Color floorPattern = 0xD6985F;
  Vec2 tile{0.25f, 2};
};

/// An empty room around the origin. Its walls and ceiling are unseen from outside, so a camera may stand anywhere.
Object& AddRoom(Object& parent, const std::string& key, const RoomLook& look = {});

}  // namespace vow
