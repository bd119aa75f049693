/*
 * Models what is worn on the face, in units of the head's radius and with the face towards +z.
 * Paired things are built on the right and mirrored; glasses add a frame to the lenses, while the
 * monocle and the eye patch use the same eye placement without the mirroring.
 */
#include "content/kit/figure/shapes/Bones.h"
#include "content/kit/figure/shapes/FigureShapes.h"
#include "content/kit/modelling/Modelling.h"

namespace vow {
namespace {

// Changes the lens it is given. The turn comes first, so that the lens turns about its own centre
// and does not swing round the head.
Shape& OverRightEye(Shape& lens) { return lens.Turn({0, 12, 0}).Move({0.4, -0.1, 0.94}); }

/// `tint` is how much the lenses hide.
Shape Glasses(const Outline& outline, float thickness, float tint = 0) {
  Shape lens = Rim(outline, thickness, Segments(5, 3)).Slot(kFabric).Gloss(0.7f).Glow(0.2f);
  // Added after the rim has its slot, so that the fill keeps the trim slot. Without a tint there
  // is no fill, just the rim.
  if (tint > 0) lens.Add(Fill(outline).Flip().Paint(kWhite.WithAlpha(tint), 0.9f).Slot(kTrim));
  Shape frame = Tube({{0.68, -0.04, 0.87}, {0.9, -0.03, 0.55}, {0.99, -0.03, 0.02}}, 0.026f, 4, 4).Mirror();
  // Joins after the mirroring because the bridge already spans both sides, from -0.13 to 0.13.
  frame.Add(Tube({{-0.13, -0.06, 0.99}, {0, -0.02, 1.01}, {0.13, -0.06, 0.99}}, 0.026f, 4, 4));
  return OverRightEye(lens).Mirror().Add(frame.Slot(kFabric).Gloss(0.7f));
}

}  // namespace

Shape FaceItemShape(Item item) {
  switch (item) {
    case Item::RoundGlasses:
      return Glasses(EllipseOutline(Vec2(0.3f), 22), 0.029f);
    case Item::SquareGlasses:
      return Glasses(RoundedOutline({0.6, 0.5}, 0.12f), 0.038f);
    case Item::CatGlasses:
      return Glasses(Soften({{-0.3, 0.2}, {0.2, 0.25}, {0.5, 0.4}, {0.3, -0.26}, {-0.26, -0.28}}, Segments(2, 1)),
                     0.036f);
    case Item::HeartGlasses:
      return Glasses(HeartOutline(0.35f), 0.036f, 0.45f);
    case Item::StarGlasses:
      return Glasses(StarOutline(0.43f, 0.27f), 0.036f, 0.45f);
    case Item::Shades:
      return Glasses(Soften({{-0.33, 0.27}, {0.38, 0.29}, {0.33, -0.27}, {-0.25, -0.27}}, Segments(2, 1)), 0.036f, 1);
    case Item::Monocle: {
      Shape ring = Rim(EllipseOutline(Vec2(0.29f)), 0.032f, 5);
      return OverRightEye(ring)
          .Add(Tube({{0.66, -0.22, 0.88}, {0.76, -0.8, 0.7}, {0.45, -1.25, 0.4}}, 0.014f, 8, 4))
          .Slot(kFabric)
          .Gloss(0.9f)
          .Glow(0.3f);
    }
    case Item::EyePatch: {
      Shape patch = Ball({0, 0, -0.08}, {0.3, 0.28, 0.09});
      // The strap circles the head's centre, so it stays out of the eye placement that moves the
      // patch.
      const Shape strap = Torus(0.97f, 0.03f, 24, 4).Scale({1, 1, 0.96}).Move(kUp * 0.2f).Turn({0, 0, -24});
      return OverRightEye(patch).Add(strap).Slot(kFabric).Gloss(0.3f);
    }
    case Item::ClownNose:
      return Ball({0, -0.3, 1}, 0.17f).Slot(kFabric).Gloss(0.9f).Glow(0.25f);
    case Item::Pacifier:
      // Close to the rig's lips, which lie at -0.54 and 0.84 head radii from the head's centre.
      return Ball({0, -0.58, 0.83}, {0.24, 0.16, 0.07})
          .Slot(kFabric)
          .Gloss(0.7f)
          .Add(Torus(0.11f, 0.03f, 14, 6).Slot(kTrim).Gloss(0.6f), {0, -0.66, 0.97}, {70, 0, 0})
          .Add(Ball({0, -0.58, 0.92}, 0.07f, 8));
    default:  // Earrings
      // The centre lies just outside the head's radius of 1. The slot is set before the smaller
      // ball joins, so that each keeps its own.
      return Ball({1.03, -0.48, 0.1}, 0.08f, 8)
          .Slot(kFabric)
          .Add(Ball({1.03, -0.37, 0.1}, 0.04f, 6).Slot(kTrim))
          .Gloss(1)
          .Glow(0.4f)
          .Mirror();
  }
}

}  // namespace vow
