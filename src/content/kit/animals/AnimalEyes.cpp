/*
 * Paints a pair of cartoon eyes into a texture and prepares a head's vertices to carry it.
 * AnimalEyes draws both sides with one routine, mirrored by a `side` of -1 or 1, while ProjectFace
 * gives the head matching texture coordinates. The two meet through FaceArea, which places the
 * painted part inside the same square from -1 to 1.
 */
#include "content/kit/animals/AnimalEyes.h"

#include <fmt/core.h>

#include "content/kit/painting/Painter.h"

namespace vow {
namespace {

constexpr Rect kArea{{-0.85f, -0.4f}, {0.85f, 0.45f}};
constexpr Vec2 kRadii{0.215f, 0.25f};
constexpr float kApart = 0.43f;
constexpr Color kInk = 0x2A1822;

void PaintOpen(Painter& painter, float side, Color iris, bool lashes) {
  const Vec2 centre{side * kApart, 0};
  const Blot eye = Blot::Oval(centre, kRadii);
  // The ink is the eye joined with a copy shifted up and outward, so the rim is thickest at the
  // top outer edge. The slightly shrunken white fill further down covers the middle and leaves
  // that rim showing.
  painter.Fill(eye.With(eye.Moved({side * 0.012f, 0.022f})).Grown(0.012f), kInk);
  for (int lash = 0; lashes && lash < 2; ++lash) {
    const Vec2 root = centre + Vec2(side * (0.19f - 0.06f * float(lash)), 0.1f + 0.09f * float(lash));
    painter.Fill(Blot::Stroke(root, root + Vec2(side * 0.08f, 0.01f), root + Vec2(side * 0.125f, 0.085f),
                              {0.03f, 0.02f, 0.004f}),
                 kInk);
  }
  painter.Fill(eye.Grown(-0.006f), kWhite);

  const Vec2 pupil = centre + Vec2(-side * 0.022f, 0);
  const Vec2 irisRadii = kRadii * Vec2(0.9f, 0.94f);
  // `within` runs to length 1 at the iris edge. The colour is darkest at the top and lightens
  // downward, the edge darkens from 0.84 outward, and everything closer than 0.58 to a point just
  // above the middle is solid ink, which makes the pupil.
  painter.Shade(Blot::Oval(pupil, irisRadii).Within(eye), [&](Vec2 point) {
    const Vec2 within = (point - pupil) / irisRadii;
    Color color = Lerp(Lerp(iris, kInk, 0.55f), Lerp(iris, Color(0xFFF2B0), 0.25f), SmoothStep(0.6f, -0.8f, within.y));
    color = Lerp(color, kInk, 0.7f * SmoothStep(0.84f, 1, glm::length(within)));
    return Lerp(kInk, color, SmoothStep(0.58f, 0.64f, glm::length(within - Vec2(0, 0.08f))));
  });
  painter.Fill(Blot::Disc(pupil + Vec2(0.065f, 0.095f), 0.07f), kWhite);
  painter.Fill(Blot::Disc(pupil + Vec2(-0.075f, -0.09f), 0.03f), kWhite.WithAlpha(0.9f));
}

void PaintLid(Painter& painter, float side, float arch) {
  const Vec2 centre{side * kApart, -0.05f};
  const Blot lid =
      Blot::Stroke(centre - Vec2(0.19f, 0), centre + Vec2(0, arch), centre + Vec2(0.19f, 0), {0.022f, 0.038f, 0.022f});
  painter.Fill(lid.Grown(0.012f), kWhite.WithAlpha(0.35f), 0.01f);  // So that it shows on a dark coat.
  painter.Fill(lid, kInk);
}

}  // namespace

Overlay AnimalEyes(AnimalEye state, Color iris, bool lashes) {
  const auto paint = [=] {
    Painter painter(256, 128, kArea);
    for (const float side : {-1.f, 1.f}) {
      if (state == AnimalEye::Open) {
        PaintOpen(painter, side, iris, lashes);
      } else {
        // A positive arch bows the lid upward for a happy eye, and a negative one lets it sag for
        // a shut eye.
        PaintLid(painter, side, state == AnimalEye::Happy ? 0.3f : -0.14f);
      }
    }
    return painter.ToBitmap();
  };
  // The key lists every input the painting depends on, so a new input must be added here as well.
  const std::string key = fmt::format("animal eyes {} {} {} {} {}", int(state), iris.r, iris.g, iris.b, lashes);
  return {.texture = Texture(key, paint), .area = FaceArea(kArea)};
}

// Positions are flattened along z, so x and y alone pick the texture point: -1 maps to 0 and 1
// maps to 1. The overlay fades with depth to keep the face off the back of the head. With a reach
// of 0.21 it is full from 0.021 in front of `centre` and gone from 0.063 behind it.
void ProjectFace(Shape& head, Vec3 centre, float reach) {
  head.Each([&](Vertex& vertex) {
    const Vec3 place = (vertex.position - centre) / reach;
    vertex.uv = Vec2(place) * 0.5f + 0.5f;
    vertex.overlay = SmoothStep(-0.3f, 0.1f, place.z);
  });
}

}  // namespace vow
