/*
 * Makes the shell of a room out of flat panels. AddRoom lays Tiles, stands two pairs of
 * PaperedWall around them and closes the top with a ceiling; both helpers can also be used alone.
 */
#include "content/sets/Room.h"

#include "content/kit/modelling/Modelling.h"
#include "content/kit/painting/Palette.h"

namespace vow {

Shape Tiles(Vec2 size, Vec2 tile, Color light, Color dark) {
  // Rounds to whole tiles, then stretches them to fit: 0.35 over 6 gives 17 tiles of 0.353. There
  // is at least one, so that the next line never divides by zero.
  const glm::ivec2 count = glm::max(glm::ivec2(glm::round(size / tile)), 1);
  tile = size / Vec2(count);
  Shape floor;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 centre = (Vec2(column, row) + 0.5f) * tile - size / 2.f;
      floor.Add(Ground({centre.x, 0, centre.y}, tile).Paint((row + column) % 2 == 0 ? light : dark));
    }
  }
  return floor;
}

Shape PaperedWall(float left, float right, float height, const Wallpaper& paper, Vec2 doorway) {
  const float radius = doorway.x / 2;
  Shape wall;
  for (int i = int(std::floor(left / kStripeWidth)); float(i) * kStripeWidth < right; ++i) {
    const float middle = (float(i) + 0.5f) * kStripeWidth;
    wall.Add(Panel({middle, height / 2, 0}, {kStripeWidth, height}).Each([&](Vertex& vertex) {
      Vec3& at = vertex.position;
      // Stripes are counted from x = 0, so the outer ones can overhang; they are squeezed to the
      // wall's end.
      at.x = std::clamp(at.x, left, right);
      // Raises the lower corners to the arch; corners already above it stay. Without a doorway the
      // radius is 0 and no stripe qualifies.
      if (std::abs(middle) < radius) {
        at.y = std::max(at.y, doorway.y - radius + std::sqrt(std::max(radius * radius - at.x * at.x, 0.f)));
      }
      vertex.color = palette::Shade(Lerp(paper.bottom, paper.top, at.y / height), i % 2 == 0 ? 1 : paper.stripe);
    }));
  }
  return wall.Glow(0.85f);
}

Object& AddRoom(Object& parent, const std::string& key, const RoomLook& look) {
  return AddScenery(parent, key, [look] {
    const auto wall = [&](float width, float distance) {
      return PaperedWall(-width / 2, width / 2, look.size.y, look.paper)
          .Add(Panel({0, 0.09f, -0.02f}, {width, 0.18f}).Paint(look.skirting).Glow(0.4f))
          .Add(Panel({0, look.size.y - 0.07f, -0.02f}, {width, 0.14f}).Paint(look.skirting).Glow(0.4f))
          .Move({0, 0, distance})
          .RepeatAround(2);
    };
    const Vec2 plan(look.size.x, look.size.z);
    return Tiles(plan, look.tile, look.floor, look.floorPattern)
        .Add(wall(plan.x, plan.y / 2))
        .Add(wall(plan.y, plan.x / 2).Turn({0, 90, 0}))
        .Add(Ground({0, look.size.y, 0}, plan).Flip().Paint(palette::kCream).Glow(0.9f));
  });
}

}  // namespace vow
