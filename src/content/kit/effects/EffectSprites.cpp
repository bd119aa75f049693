/*
 * Draws the particle pictures in code. Rays apart, the functions pass a lambda to Painted, which
 * wraps it in a texture that paints on a 96 by 96 canvas, with coordinates from about -1 to 1 and
 * y upwards. Heart, Star and Drop share PaintSweet for a common look, while Rays works out a
 * larger bitmap point by point.
 */
#include "content/kit/effects/EffectSprites.h"

#include "content/kit/painting/Painter.h"

namespace vow::sprite {
namespace {

// `paint` is a plain function pointer, so the lambdas passed here must capture nothing; the
// pointer stays valid however late the texture is painted.
Texture Painted(const std::string& name, void (*paint)(Painter&)) {
  return {"sprite " + name, [paint] {
            Painter painter(96, 96);
            paint(painter);
            return painter.ToBitmap();
          }};
}

/// The look of a boiled sweet: a white border, a gradient and a glint.
void PaintSweet(Painter& painter, const Blot& shape, Color top, Color bottom, Vec2 glint) {
  // The order matters: the border is the whole shape grown by 0.07, so the gradient must cover its
  // middle, and the glint comes last.
  painter.Fill(shape.Grown(0.07f), kWhite);
  painter.Shade(shape, [&](Vec2 point) { return Lerp(bottom, top, SmoothStep(-0.7f, 0.6f, point.y)); });
  painter.Fill(Blot::Oval(glint, {0.16f, 0.09f}).Turned(45, glint), kWhite.WithAlpha(0.85f));
}

}  // namespace

Texture Heart() {
  return Painted("heart", [](Painter& painter) {
    PaintSweet(painter, Blot::Heart({}, 0.72f).Grown(0.05f), 0xFF7FA8, 0xF52858, {-0.42f, 0.36f});
  });
}

Texture Star() {
  return Painted("star", [](Painter& painter) {
    PaintSweet(painter, Blot::Star({}, 0.76f).Grown(0.12f), 0xFFEC6A, 0xFFA51E, {-0.18f, 0.24f});
  });
}

Texture Drop() {
  return Painted("drop", [](Painter& painter) {
    // The disc reaches down to -0.32 - 0.55 = -0.87 and the border to -0.94, just inside the
    // canvas.
    const Blot drop =
        Blot::Disc({0, -0.32f}, 0.55f).With(Blot::Polygon({{-0.48f, -0.05f}, {0.48f, -0.05f}, {0, 0.8f}}));
    PaintSweet(painter, drop, 0xA8E8FF, 0x38A4F8, {-0.22f, -0.14f});
  });
}

Texture Sparkle() {
  return Painted("sparkle", [](Painter& painter) {
    painter.Fill(Blot::Disc({}, 0.4f), kWhite.WithAlpha(0.4f), 0.35f);
    // An exponent below 1 bends the sides inwards, giving four points at x = ±0.78 and y = ±0.98.
    // On the diagonal the edge lies at just 0.3 of those lengths.
    const auto distance = [](Vec2 point) {
      return (std::pow(std::abs(point.x) / 0.78f, 0.58f) + std::pow(std::abs(point.y) / 0.98f, 0.58f) - 1) * 0.3f;
    };
    painter.Fill({{Vec2(-1), Vec2(1)}, distance}, kWhite);
  });
}

Texture Cloud() {
  return Painted("cloud", [](Painter& painter) {
    for (const Vec3& lobe : {Vec3(0.2f, 0.4f, 0.46f), Vec3(-0.35f, 0.25f, 0.44f), Vec3(0.52f, -0.08f, 0.4f),
                             Vec3(-0.45f, -0.25f, 0.42f), Vec3(0.05f, -0.26f, 0.56f)}) {
      painter.Shade(
          Blot::Disc(Vec2(lobe), lobe.z),
          [&](Vec2 point) {
            // The shade mixes height in the cloud with height in the lobe, so a lobe has a darker
            // foot where it overlaps an earlier one. At the foot of the last lobe, y = -0.82 gives
            // -0.574 - 0.336 = -0.91: full lilac.
            return Lerp(Color(0xE2D8F2), kWhite, SmoothStep(-0.9f, 0.2f, point.y * 0.7f + (point.y - lobe.y) * 0.6f));
          },
          0.03f);
    }
  });
}

Texture Petal() {
  return Painted("petal", [](Painter& painter) {
    // Two discs overlap in an upright lens from x = -0.6 to 0.6; the small disc then notches its
    // upper tip.
    const Blot petal = Blot::Disc({0.5f, 0.1f}, 1.1f)
                           .Within(Blot::Disc({-0.5f, 0.1f}, 1.1f), 0.1f)
                           .Without(Blot::Disc({0, 1}, 0.26f), 0.15f);
    painter.Shade(petal, [](Vec2 point) { return Lerp(Color(0xFFC4D4), kWhite, SmoothStep(-0.9f, 0.5f, point.y)); });
  });
}

Texture Paper() {
  return Painted("paper", [](Painter& painter) { painter.Fill(Blot::Box({}, {0.52f, 0.9f}, 0.14f), kWhite); });
}

Texture Ring() {
  return Painted("ring", [](Painter& painter) { painter.Fill(Blot::Disc({}, 0.86f).Outline(0.04f), kWhite, 0.04f); });
}

Texture Rays() {
  return {"sprite rays", [] {
            return PaintBitmap({256, 256}, [](Vec2 uv) {
              const Vec2 point = uv * 2.f - 1.f;
              const float reach = glm::length(point);
              // Twelve rays. The factor must be a whole number, or the rays would not meet where
              // atan2 jumps from pi to -pi.
              const float ray = SmoothStep(-0.15f, 0.15f, std::sin(12 * std::atan2(point.y, point.x)));
              // The rays fade to nothing at reach 1, which leaves the corners clear, and a round
              // core fills the gaps between them near the middle.
              return kWhite.WithAlpha(
                  Lerp(0.85f * ray * SmoothStep(1, 0.35f, reach), 1.f, SmoothStep(0.55f, 0.05f, reach)));
            });
          }};
}

}  // namespace vow::sprite
