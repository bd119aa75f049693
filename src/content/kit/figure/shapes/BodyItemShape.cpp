/*
 * Models what is worn on the body and what is held in the hand. Body items are fitted to the rig's
 * rest pose: most are sewn, patched or pinned through a Tailor, whose Finish gives the shape,
 * while the cape is returned directly, bound to the chest. Held items need no rig, since they are
 * modelled round the fist. Turns run round the body from 0 at the front to 0.5 at the spine.
 */
#include "content/kit/figure/shapes/FigureShapes.h"
#include "content/kit/figure/shapes/Tailor.h"
#include "content/kit/modelling/Modelling.h"
#include "content/props/Plants.h"

namespace vow {
namespace {

/// Cloth with its trim colour for a lining.
Shape Lined(Shape outside) {
  // Copied before the outside gets its slot, so that the same surface can be flipped and given the
  // trim slot.
  Shape inside = outside;
  return outside.Slot(kFabric).Glow(0.14f).Add(inside.Flip().Slot(kTrim).Gloss(0.2f).Glow(0.3f));
}

/// Round the neck, dipping to the height `front`.
Vec3 Neckline(const Tailor& tailor, float turns, float front, float lift) {
  // The dip is full at the front and gone from a quarter turn on. With `front` 0.86, an eighth of
  // a turn gives 0.707 to the power 1.5, or 0.595, and so a height of about 0.915. The max stops a
  // negative cosine from reaching the fractional power, which would give NaN.
  return tailor.On(turns, Lerp(0.995f, front, std::pow(std::max(std::cos(turns * kTau), 0.f), 1.5f)), lift);
}

// `count` must be at least 2, as the spacing divides by `count - 1`. Coarse detail skips every
// second bead without moving the others; an odd count such as 13 keeps the bead at each end.
Shape Beads(const Tailor& tailor, int count, float front, float size) {
  Shape beads;
  for (int bead = 0; bead < count; bead += IsCoarse() ? 2 : 1) {
    const float turns = Lerp(-0.28f, 0.28f, float(bead) / float(count - 1));
    beads.Add(Ball(Neckline(tailor, turns, front, size), size, 5));
  }
  return beads.Slot(kFabric).Gloss(1).Glow(0.4f);
}

// Five feathers shorten from 0.25 to 0.13 and fan from -48 to -132 degrees. Each is raised by its
// own length before it is turned, so they spread from one root, and small steps in z keep them
// from lying in one plane.
Shape Wing() {
  Shape wing;
  for (float feather = 0; feather < 5; ++feather) {
    const float length = 0.25f - feather * 0.03f;
    wing.Add(Ball(kUp * length, {0.06, length, 0.018}, 8).Slot(feather < 3 ? kFabric : kTrim), {0, 0, feather * 0.004f},
             {0, 0, -48 - feather * 21});
  }
  return wing.Glow(0.45f).Turn({0, 18, 0});
}

}  // namespace

Shape BodyItemShape(Item item, const Rig& rig) {
  Tailor tailor(rig);
  const float shoulder = rig.Rest(Joint::ArmR).x;
  const Vec3 back = tailor.On(0.5f, 0.85f);
  switch (item) {
    case Item::Cape:
      return Lined(Surface(Segments(30), Segments(8),
                           [&](float u, float v) {
                             // `fall` is 0 at the neck and 1 at the hem. Both ripples are
                             // multiplied by it, so the cape is smooth at the neck and its hem
                             // waves between heights 0.15 and 0.21.
                             const float fall = 1 - v, wave = u * kTau * 5;
                             const float radius =
                                 Lerp(shoulder * 0.6f, shoulder + 0.3f, std::pow(fall + 0.001f, 0.55f));
                             const Vec3 point =
                                 Around(0.27f + u * 0.46f, radius * (1 + 0.07f * fall * std::sin(wave)),
                                        1 - std::pow(fall, 1.25f) * 0.82f + 0.03f * fall * std::cos(wave));
                             return point * Vec3(1, 1, 0.75) - kForward * 0.02f;
                           }))
          .Each([](Vertex& vertex) {
            // Uses the same five waves as the surface, so the inward folds darken: down to 0.6 at
            // the hem, and not at all at the neck. Change the two wave counts together.
            vertex.occlusion = 1 - 0.2f * (1 - vertex.uv.y) * (1 - std::sin(vertex.uv.x * kTau * 5));
          })
          .Bind(int(Joint::Chest));
    case Item::HighCollar:
      tailor.Sew(Lined(Surface(Segments(24), 2, [](float u, float v) {
        // The rim has four scallops: it stands 0.25 high at the ends and at each quarter, and 0.2
        // between them.
        const float top = 0.25f - 0.05f * std::abs(std::sin(u * kPi * 4));
        return Around(0.22f + u * 0.56f, 0.11f + 0.31f * v, 0.97f + v * top) - kForward * 0.04f;
      })));
      break;
    case Item::Wings:
      tailor.Sew(Wing().Move(back + Vec3(0.03, 0, -0.02)).Mirror());
      break;
    case Item::Scarf:
      tailor.Collar(kFabric, 0.036f)
          .Patch({{0.76, 0.02, 0.095}, {0.92, 0.025, 0.09}, {0.99, 0.02, 0.08}}, kFabric, 0.026f);
      // The stripe has a little more lift than the scarf's 0.026, so it shows on top of it.
      tailor.Patch({{0.78, 0.02, 0.095}, {0.805, 0.02, 0.095}}, kTrim, 0.029f);
      break;
    case Item::Sash:
      tailor.Patch({{0.7, -0.15, -0.07}, {0.84, -0.045, 0.045}, {0.985, 0.07, 0.135}}, kFabric, 0.02f);
      tailor.Patch({{0.7, 0.07, 0.15}, {0.84, -0.045, 0.045}, {0.985, -0.135, -0.07}}, kFabric, 0.02f, true);
      // Sits where both bands cross the middle, at height 0.84, with more lift than their 0.02.
      tailor.Pin(StarTrimming().Slot(kTrim), {0, 0.84}, 0.032f, 0.028f);
      break;
    case Item::Necklace:
      tailor.Sew(Beads(tailor, 13, 0.945f, 0.0105f));
      break;
    case Item::Chain:
      // The beads dip to 0.86, so the medallion at 0.82 hangs just below the lowest one.
      tailor.Sew(Beads(tailor, 21, 0.86f, 0.016f))
          .Pin(Ball({}, {1, 1, 0.3}).Slot(kTrim).Gloss(1).Glow(0.35f), {0, 0.82}, 0.04f, 0.022f);
      break;
    case Item::Buttonhole:
      tailor.Pin(props::Rose(kWhite).Turn({90, 0, 0}).Slot(kFabric), {-0.11, 0.885}, 0.034f, 0.018f);
      // Shares the rose's place but is larger and lifted less, so it shows from behind the flower.
      tailor.Pin(props::Leaf(kWhite).Turn({0, 0, 35}).Slot(kTrim), {-0.11, 0.885}, 0.07f, 0.016f);
      break;
    default:  // Backpack
      // The box is 0.14 deep and centred 0.06 behind the back, so it sinks 0.01 into the body and
      // leaves no gap. Any item without a case of its own ends up here.
      tailor.Sew(RoundedBox(back - Vec3(0, 0.04, 0.06), {0.24, 0.28, 0.14}, 0.055f).Slot(kFabric).Glow(0.14f));
      tailor.Sew(RoundedBox(back - Vec3(0, 0.09, 0.13), {0.16, 0.11, 0.05}, 0.02f, 1).Slot(kTrim));
      tailor.Pair({{0.76, 0.1, 0.135}, {0.92, 0.075, 0.115}, {0.99, 0.08, 0.125}}, kTrim, 0.016f);
  }
  return tailor.Finish();
}

Shape HeldShape(Held held) {
  switch (held) {
    case Held::Bouquet:
      return Cone(kUp * -0.07f, kUp * 0.08f, 0.014f, 0.024f, 6)
          .Paint(0x5DA860)
          .Add(props::Posy(0.105f, IsCoarse() ? 5 : 8), {0, 0.075, 0.03}, {35, 0, 0});
    case Held::Book:
      // The pages are 0.166 wide and shifted by -0.006, so they reach -0.089 where the cover ends
      // at -0.085, and stop short of it on the other side, which reads as the spine.
      return RoundedBox({}, {0.17, 0.22, 0.04}, 0.008f, 1)
          .Paint(0xC9305A, 0.3f)
          .Add(Box({-0.006, 0.003, 0}, {0.166, 0.22, 0.026}).Paint(0xFFF6E0).Glow(0.3f))
          .Add(HeartTrimming().Paint(kGold, 0.8f), {0, 0.02, 0.018}, {}, 0.04f)
          .Move({-0.02, 0.07, 0.035});
    default:  // Cane
      // The shaft stands 0.07 in front of the fist; the handle bends back through the fist at
      // height 0.
      return Tube(
                 {{0, -0.62, 0.07}, {0, -0.3, 0.07}, {0, -0.06, 0.07}, {0, 0, 0.045}, {0, 0, -0.03}, {0, -0.05, -0.06}},
                 0.016f, 20, 6)
          .Paint(0x8A5230, 0.5f);
  }
}

}  // namespace vow
