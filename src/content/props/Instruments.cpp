/*
 * Models three string instruments, each from a body, fittings laid slightly in front of it and
 * thin strings in front of those. The front is at -z, so a part with a lower z lies nearer the
 * viewer.
 */
#include "content/props/Instruments.h"

#include "content/kit/modelling/Curves.h"
#include "content/kit/modelling/Primitives.h"
#include "content/props/Keepsakes.h"

namespace vow::props {

Shape Harp() {
  constexpr int kStrings = 8;
  constexpr Vec3 kFoot{-0.14f, 0.1f, 0}, kShoulder{0.36f, 0.93f, 0}, kCrown{-0.24f, 1.1f, 0};
  const std::vector<Vec3> neck{kCrown, {-0.09f, 1.11f, 0}, {0.06f, 0.99f, 0}, {0.22f, 0.94f, 0}, kShoulder};
  Shape harp = Capsule(kFoot, kShoulder, 0.065f, 0.03f)
                   .Add(Tube({{-0.19f, 0.08f, 0}, {-0.27f, 0.6f, 0}, kCrown}, 0.028f))
                   .Add(Tube(neck, 0.03f))
                   .Add(Ball(kCrown, 0.05f))
                   .Add(Ball({-0.15f, 0.04f, 0}, {0.18f, 0.05f, 0.13f}))
                   .Paint(palette::kGold, 0.8f);
  for (int string = 1; string <= kStrings; ++string) {
    // Dividing by one more than the number of strings keeps them off both ends of the neck, where
    // the pillar and the shoulder are.
    const Vec3 top = Spline(neck, float(string) / (kStrings + 1));
    // Finds the point of the sound box under the top of the string, so the string is upright. A
    // top at x = 0.11 is halfway from foot to shoulder and ends at y = 0.515. Tops beyond the foot
    // are clamped to it and slant a little.
    const Vec3 bottom = Lerp(kFoot, kShoulder, Clamp01((top.x - kFoot.x) / (kShoulder.x - kFoot.x)));
    harp.Add(Cylinder(bottom, top, 0.004f, 4).Paint(kWhite).Glow(0.7f));
  }
  return harp.Add(Heart(), kCrown + kUp * 0.09f, {}, 0.055f);
}

Shape Guitar() {
  Outline body{{0.07f, 0.13f}, {0.15f, 0.1f}, {0.08f, -0.01f}, {0.18f, -0.09f}, {0.15f, -0.22f}};
  // The points give the right half from top to bottom. Adding their mirror images in reverse order
  // carries the outline back up the left side, ten points in all, without crossing itself. The
  // start index is taken once, before the list grows.
  for (int corner = int(body.size()) - 1; corner >= 0; --corner) body.push_back(body[corner] * Vec2(-1, 1));
  Shape guitar = Extrude(Soften(body, 2), 0.06f, 0.012f).Paint(0x2FD0D8, 0.8f);
  guitar.Add(Fill(HeartOutline(0.05f)).Paint(0x342A44).Move({0, 0, -0.032f}))
      .Add(Box({0, -0.12f, -0.034f}, {0.1f, 0.022f, 0.012f}).Paint(kWhite))
      .Add(RoundedBox({0, 0.27f, -0.025f}, {0.048f, 0.4f, 0.026f}, 0.008f, 1).Paint(palette::kDarkWood))
      .Add(Star(), {0, 0.5f, -0.03f}, {}, 0.07f);
  // At z = -0.042 the string clears the fingerboard, whose front is at -0.038, and the bridge at
  // -0.04. Moving either forward means moving the strings too.
  const Shape string = Cylinder({-0.014f, -0.12f, -0.042f}, {-0.014f, 0.46f, -0.042f}, 0.002f, 4).Paint(kWhite);
  return guitar.Add(Shape(string).Repeat(3, {0.014f, 0, 0}));
}

Shape Violin() {
  const Outline body = Soften({{-0.1f, -0.15f},
                               {0.1f, -0.15f},
                               {0.11f, -0.27f},
                               {0.04f, -0.31f},
                               {0.14f, -0.36f},
                               {0.12f, -0.54f},
                               {-0.12f, -0.54f},
                               {-0.14f, -0.36f},
                               {-0.04f, -0.31f},
                               {-0.11f, -0.27f}},
                              2);
  return Extrude(body, 0.06f, 0.012f)
      .Add(Cylinder({-0.025f, 0.1f, 0}, {0.025f, 0.1f, 0}, 0.028f))
      .Paint(0xD0702C, 1)
      .Add(Box({0, -0.11f, -0.03f}, {0.04f, 0.38f, 0.025f})
               .Add(Box({0, -0.48f, -0.034f}, {0.04f, 0.08f, 0.012f}))
               .Add(Capsule({0.05f, -0.35f, -0.03f}, {0.065f, -0.44f, -0.03f}, 0.006f, 0.006f, 5).Mirror())
               .Paint(palette::kIron))
      .Add(Box({-0.012f, -0.19f, -0.045f}, {0.003f, 0.52f, 0.003f}).Repeat(3, {0.012f, 0, 0}).Paint(palette::kCream));
}

}  // namespace vow::props
