/*
 * Builds the photo set's scenery, with one function for each prop that returns a finished shape.
 * They share one space, in which the floor is y = 0 and a smaller z is nearer the camera, so thin
 * layers are told apart by small steps in y or z. No state is kept between calls, so the order in
 * which they are made does not matter.
 */
#include "content/sets/studio/StudioShapes.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"

namespace vow::studio {

using namespace palette;

Shape Sweep(Color low, Color high) {
  constexpr float kWidth = 7, kBack = 1.6f, kHeight = 4.5f, kBend = 1.1f, kFlat = 6;
  // Flat on the floor, then a quarter round, then up the wall.
  const auto at = [=](float u, float v) {
    const float x = (u - 0.5f) * kWidth;
    // Spreading v over the paper's whole length, 6 + 1.73 + 4.5 = 12.23, keeps the 30 rows about
    // 0.41 apart in all three parts. The parts must meet: the flat ends at z = 1.6 - 1.1 = 0.5,
    // where the bend starts, and the bend ends at y = 1.1, z = 1.6, where the wall starts.
    const float along = v * (kFlat + kBend * 1.5708f + kHeight);
    if (along < kFlat) return Vec3(x, 0, kBack - kBend - kFlat + along);
    if (along < kFlat + kBend * 1.5708f) {
      const float angle = (along - kFlat) / kBend;
      return Vec3(x, kBend - kBend * std::cos(angle), kBack - kBend + kBend * std::sin(angle));
    }
    return Vec3(x, kBend + along - kFlat - kBend * 1.5708f, kBack);
  };
  Shape sweep = Surface(8, 30, at).Each(
      [&](Vertex& vertex) { vertex.color = Lerp(low, high, SmoothStep(0, 3.2f, vertex.position.y)); });
  sweep.TwoSided().Glow(0.7f);
  // The floor lies 2 mm under the paper, so the two never share a plane where they overlap.
  return sweep.Add(Ground({0, -0.002f, -3}, {9, 9}).Paint(0xE9D2DE));
}

Shape Petals() {
  Shape petals;
  for (int petal = 0; petal < 160; ++petal) {
    // A scatter that is the same every time: a golden-angle spiral, pushed out past the podium.
    const float angle = 2.39996f * float(petal), radius = 1.3f + 1.7f * std::sqrt(float(petal) / 160);
    const Vec3 at{radius * std::cos(angle) * 0.8f, 0.004f + 0.0005f * float(petal % 5), radius * std::sin(angle)};
    // The sweep starts to rise at z = 0.5 and is about 4.5 mm up at z = 0.6, so petals further
    // back would sink under it.
    if (at.z > 0.6f) continue;
    const Color colors[] = {kRose, kPink, kBlush, kCream};
    petals.Add(Ball({}, {0.06f, 0.008f, 0.04f}, 9).Paint(colors[petal % 4]), at, {0, 37.f * float(petal), 0});
  }
  return petals;
}

Shape Softbox() {
  Shape light = Cylinder({0, 0, 0}, {0, 1.9f, 0}, 0.018f, 8).Paint(kIron, 0.6f);
  for (int leg = 0; leg < 3; ++leg) {
    const float angle = glm::radians(120.f * float(leg));
    light.Add(
        Cylinder({0, 0.45f, 0}, {0.32f * std::sin(angle), 0, 0.32f * std::cos(angle)}, 0.014f, 6).Paint(kIron, 0.6f));
  }
  // The box's front face is at z = 0.12 - 0.12 = 0, so the glowing panel sits 5 mm before it.
  light.Add(Box({0, 2.05f, 0.12f}, {0.62f, 0.62f, 0.24f}).Paint(0x2F2B3C))
      .Add(Panel({0, 2.05f, -0.005f}, {0.56f, 0.56f}).Paint(0xFFFBF2).Glow(1))
      .Add(Cylinder({0, 1.88f, 0.05f}, {0, 1.95f, 0.12f}, 0.03f, 8).Paint(kIron));
  return light;
}

Shape RoseArch() {
  constexpr float kSpan = 1.05f, kRise = 2.35f;
  // Runs from the top of the left post at t = 0, over the crown at 2.35, to the top of the right
  // post at t = 1. The tube and its garland both follow it, so they stay together if the arch is
  // resized.
  const auto curve = [=](float t) {
    const float angle = 3.14159f * t;
    return Vec3(-kSpan * std::cos(angle), 1.5f + (kRise - 1.5f) * std::sin(angle), 0);
  };
  Shape arch = Tube(
                   curve, [](float) { return 0.035f; }, 20, 6)
                   .Paint(kCream);
  for (const float side : {-1.f, 1.f}) {
    arch.Add(Cylinder({side * kSpan, 0, 0}, {side * kSpan, 1.5f, 0}, 0.035f, 8).Paint(kCream))
        .Add(props::FlowerUrn(), {side * (kSpan + 0.05f), 0, -0.05f}, {}, 0.8f);
  }
  arch.Add(props::Garland(curve, 22, 0.09f))
      .Add(props::Garland([=](float t) { return Vec3(-kSpan, 0.4f + 1.1f * t, -0.03f); }, 7, 0.07f))
      .Add(props::Garland([=](float t) { return Vec3(kSpan, 0.4f + 1.1f * t, -0.03f); }, 7, 0.07f));
  return arch;
}

Shape Podium() {
  return Cylinder({0, 0, 0}, {0, 0.06f, 0}, 1.25f, 36)
      .Paint(kCream)
      .Add(Cylinder({0, 0.06f, 0}, {0, 0.075f, 0}, 1.2f, 36).Paint(kBlush))
      .Add(Torus(1.25f, 0.012f, 36, 4).Move({0, 0.06f, 0}).Paint(kGold, 0.8f));
}

Shape Sunset() {
  // Each layer is nearer the camera than the last: discs at 0 and -0.01, bands at -0.02, hearts at
  // -0.05.
  Shape sunset = Disc({0, 0, 0}, 1.15f, 40).Paint(0xFFB36B).Glow(1);
  sunset.Add(Disc({0, 0, -0.01f}, 0.8f, 40).Paint(0xFFD27A).Glow(1));
  for (int band = 0; band < 4; ++band) {
    sunset.Add(Box({0, -0.25f - 0.22f * float(band), -0.02f}, {2.4f, 0.06f, 0.01f}).Paint(0xFF8FB1).Glow(1));
  }
  // Each entry packs x, y, scale and tilt in degrees.
  for (const Vec4& heart : {Vec4(-1.5f, 0.9f, 0.35f, 12), Vec4(1.45f, 1.15f, 0.28f, -15), Vec4(1.2f, 0.35f, 0.2f, 8),
                            Vec4(-1.25f, 0.1f, 0.22f, -10)}) {
    sunset.Add(props::Heart(kRose), {heart.x, heart.y, -0.05f}, {0, 180, heart.w}, heart.z);
  }
  return sunset;
}

}  // namespace vow::studio
