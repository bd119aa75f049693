/*
 * Models small ornaments of about unit size around the origin, facing +z as Tailor::Pin expects,
 * so that Pin's size sets their scale.
 */
#include "content/kit/figure/shapes/FigureShapes.h"
#include "content/kit/modelling/Modelling.h"

namespace vow {

Shape BowTrimming() {
  Shape wing = Lathe({{0.1, 0}, {0.3, 0.35}, {0.5, 0.8}, {0, 1}}, 8, 2).Scale({1, 1, 0.5}).Turn({0, 0, -90});
  // Shades the wing from 0.55 at the knot to 1 at its tip, before it is mirrored.
  wing.Each([](Vertex& vertex) { vertex.occlusion = 0.55f + vertex.position.x * 0.45f; });
  return wing.Mirror().Add(Ball({0, 0, 0.08}, {0.22, 0.26, 0.22}, 8)).Gloss(0.35f).Glow(0.15f);
}

Shape HeartTrimming() { return Extrude(HeartOutline(1, 18), 0.45f, IsCoarse() ? 0 : 0.16f).Gloss(0.7f).Glow(0.25f); }

Shape StarTrimming() { return Extrude(StarOutline(1, 0.52f), 0.3f).Gloss(0.8f).Glow(0.3f); }

Shape DaisyTrimming(int petalSlot) {
  Shape daisy = Surface(Segments(20, 10), 2, [](float u, float v) {
    // The absolute cosine peaks five times in a turn, giving five petals.
    const float petal = 0.62f + 0.38f * std::sqrt(std::abs(std::cos(u * kPi * 5)));
    return Around(u, petal * (1 - v), 0.2f * std::sin(v * kPi));
  });
  daisy.Turn({90, 0, 0}).Slot(petalSlot).Glow(0.35f).TwoSided();
  return daisy.Add(Ball({0, 0, 0.15}, {0.3, 0.3, 0.2}, 6).Paint(kGold).Glow(0.4f));
}

}  // namespace vow
