/*
 * Three small props, each built in a single chain of modelling calls.
 */
#include "content/props/Novelties.h"

#include "content/kit/modelling/Primitives.h"
#include "content/props/Keepsakes.h"
#include "content/props/Plants.h"

namespace vow::props {

Shape LongNose(Color skin) {
  // The gradient goes on before Aim, while the nose still stands upright, so the blush grows
  // towards the tip.
  return Lathe({{0.15f, 0}, {0.13f, 0.5f}, {0.11f, 0.9f}, {0.08f, 0.98f}, {0, 1}}, 12)
      .Gradient({}, skin, kUp, Lerp(skin, Color(0xFF6F7E), 0.45f))
      .Aim(kForward);
}

Shape Sprig() {
  return Cylinder({}, {0, 0.7f, 0}, 0.035f, 6)
      .Paint(palette::kLeaf)
      .Add(Leaf(), {0, 0.1f, 0}, {0, 0, 55}, 0.7f)
      .Add(Leaf(), {0, 0.1f, 0}, {0, 0, -55}, 0.7f)
      .Add(Daisy(palette::kPink), {0, 0.75f, 0}, {-60, 0, 0}, 0.3f);
}

Shape ToyPlinth() {
  // The star gets a Shape of its own, so RepeatAround copies it without the cylinder.
  return Cylinder({0, -0.14f, 0}, {}, 0.5f, 20)
      .Paint(0x8655E8, 1)
      .Add(Shape().Add(Star(), {0, -0.07f, -0.5f}, {}, 0.08f).RepeatAround(8));
}

}  // namespace vow::props
