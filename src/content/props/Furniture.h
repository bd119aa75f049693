#pragma once

#include "content/kit/modelling/Curves.h"
#include "content/kit/modelling/Shape.h"
#include "content/kit/painting/Palette.h"

// Props are life-size, stand on the origin and show their front to -z, unless they say otherwise.
namespace vow::props {

inline constexpr float kSeatHeight = 0.415f;
inline constexpr float kTableHeight = 0.7f;

Shape Chair(Color frame = kWhite, Color cushion = 0xFFA6C1);
Shape Table(Vec2 size = {1.3f, 0.8f}, Color wood = palette::kWood);
/// Round, under a cloth.
Shape DiningTable(float radius = 0.55f, Color cloth = kWhite);
Shape Bench(Color wood = palette::kWood);
Shape LampPost(Color iron = palette::kIron);
/// 1 by 2.1 metres, hinged at the origin and reaching along +x.
Shape Door(Color paint = 0x6FA5F0);
/// Around a `Door` at the same origin.
Shape DoorFrame(Color paint = kWhite);

/// What is seen through a window.
struct View {
  Color horizon = 0xF0FCFF;
  Color sky = palette::kSky;
  Color land = 0x7FD294;
  Color clouds = kWhite;
};

/// Flat, 2 wide, around the origin.
Shape PaintedCloud(Color color = kWhite);
/// Round-topped, with its view painted in, to lay on a wall at z = 0. The origin is the middle of the sill.
Shape Window(Vec2 size = {0.9f, 1.9f}, const View& view = {});
/// Hangs from `height`, tied back at x = 0, and spreads towards +x.
Shape Curtain(float height, Color cloth = 0xFF9DBB);
/// A loop of cloth that hangs below the origin.
Shape Swag(float width, float drop, Color cloth = 0xFF9DBB);

}  // namespace vow::props
