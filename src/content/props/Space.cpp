/*
 * Models toys of space travel by taking a base solid, painting it and joining smaller painted
 * solids to it. The functions share no state, and each returns a new Shape, so a caller may place
 * or recolour one without touching another.
 */
#include "content/props/Space.h"
#include "content/kit/modelling/Primitives.h"

namespace vow::props {

Shape FlyingSaucer() {
  // The two lamps on the rim lie a twelfth of a turn apart, so six repeats of the pair give twelve
  // lamps in alternating colours, evenly spaced.
  return Lathe({{0, -0.17f}, {0.55f, -0.14f}, {1, 0}, {0.7f, 0.14f}, {0, 0.22f}}, 24)
      .Paint(0xA9A8E8, 1)
      .Add(Ball({0, 0.17f, 0}, {0.45f, 0.38f, 0.45f}).Paint(0x8CF0E0, 1).Glow(0.5f))
      .Add(Torus(0.45f, 0.04f, 20, 5).Paint(0x7A5CE0, 1), {0, 0.19f, 0})
      .Add(Ball({0, 0.01f, 0.96f}, 0.075f, 8)
               .Paint(0xFFE95A)
               .Add(Ball(Around(1 / 12.f, 0.96f, 0.01f), 0.075f, 8).Paint(0xFF6FC0))
               .Glow(1)
               .RepeatAround(6));
}

Shape TractorBeam(float height) {
  const Color light = 0x9CFF7A;
  // Wide and faint at the floor (0.9, alpha 0.12), narrow and strong at the top (0.4, alpha 0.6).
  // `height` must be above zero, or both ends of the gradient fall on one point.
  return SharpLathe({{0.9f, 0}, {0.4f, height}})
      .Gradient({}, light.WithAlpha(0.12f), {0, height, 0}, light.WithAlpha(0.6f))
      .Glow(1);
}

Shape Rocket() {
  constexpr Color kHull = 0xF4F1FF, kTrim = 0xFF5C8A, kGlass = 0x8CF0E0;
  Shape rocket =
      Lathe({{0, 0.55f}, {0.75f, 0.7f}, {1.05f, 1.6f}, {1.1f, 2.6f}, {0.85f, 3.6f}, {0.35f, 4.3f}, {0, 4.6f}}, 24)
          .Paint(kHull, 1);
  // The nose cone ends at 4.62, just past the hull's 4.6, so the hull's tip stays covered.
  rocket.Add(Cone({0, 3.9f, 0}, {0, 4.62f, 0}, 0.52f, 0, 16).Paint(kTrim, 1))
      .Add(Torus(1.09f, 0.06f, 24, 6).Paint(kTrim, 1), {0, 2.2f, 0})
      .Add(Cone({0, 0.62f, 0}, {0, 0.2f, 0}, 0.45f, 0.6f, 16).Paint(0x6A6F8A, 1))
      .Add(Cone({0, 0.2f, 0}, {0, -0.05f, 0}, 0.5f, 0.35f, 16).Paint(0xFFB347).Glow(1));
  // Three fins to stand on, one either side of the hatch and one behind.
  const Shape fin = Extrude({{0, 0}, {0.75f, -0.55f}, {0.8f, 0.1f}, {0.1f, 1.3f}}, 0.1f, 0.03f)
                        .Turn({0, 90, 0})
                        .Move({0.95f, 0.55f, 0});
  // A copy for each yaw, so that the turns don't add up. The outline's lowest corner, -0.55, was
  // lifted by 0.55, so the tips touch the floor.
  for (const float yaw : {45.f, 135.f, 270.f}) rocket.Add(Shape(fin).Paint(kTrim, 1).Turn({0, yaw, 0}));
  // The hatch and a porthole, toward +z.
  rocket.Add(RoundedBox({0, 1.45f, 1.03f}, {0.7f, 1.1f, 0.1f}, 0.12f, 2).Paint(0xD6D3F0, 1))
      .Add(Ball({0, 2.95f, 0.93f}, {0.32f, 0.32f, 0.12f}).Paint(kGlass, 1).Glow(0.6f))
      .Add(Torus(0.33f, 0.05f, 20, 5).Turn({90, 0, 0}).Paint(kTrim, 1), {0, 2.95f, 0.95f});
  return rocket;
}

Shape Blaster() {
  return Capsule({0, 0, -0.04f}, {0, 0, 0.2f}, 0.045f, 0.035f, 10)
      .Paint(0x7A5CE0, 1)
      .Add(Cylinder({0, 0, 0.2f}, {0, 0, 0.27f}, 0.028f, 8).Paint(0x9CFF7A).Glow(1))
      .Add(Ball({0, 0.05f, 0.04f}, {0.03f, 0.025f, 0.06f}, 8).Paint(0xFFE95A, 1))
      .Add(Box({0, -0.06f, 0}, {0.035f, 0.1f, 0.05f}).Paint(0x4A3A8A, 0.5f));
}

// Thicker in front (0.07) than at the tail (0.05).
Shape Bolt() { return Capsule({0, 0, -0.22f}, {0, 0, 0.12f}, 0.05f, 0.07f, 8).Paint(0x9CFF7A).Glow(1); }

}  // namespace vow::props
