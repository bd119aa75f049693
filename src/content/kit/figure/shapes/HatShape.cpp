#include "content/kit/figure/Catalogue.h"
#include "content/kit/figure/shapes/Bones.h"
#include "content/kit/figure/shapes/FigureShapes.h"
#include "content/kit/modelling/Modelling.h"

namespace vow {
namespace {

constexpr int kHatSides = 24;

Shape Felt(const std::vector<Vec2>& profile, Cloth cloth = kFabric) {
  return Lathe(profile, kHatSides, 2).Slot(cloth).Gloss(0.15f).Glow(0.14f);
}

Shape Brim(float radius, float rise) {
  return Felt({{0.8, -0.03},
               {radius * 0.85f, rise * 0.5f - 0.03f},
               {radius, rise + 0.02f},
               {radius * 0.85f, rise * 0.5f + 0.05f},
               {0.8, 0.06}});
}

Shape Ribbon(float radius, float topRadius, float height) {
  return SharpLathe({{radius, 0.03}, {topRadius, height}, {topRadius - 0.05f, height}}, kHatSides)
      .Slot(kTrim)
      .Glow(0.2f);
}

Shape Peak(Cloth cloth, float reach) {
  return Ball({}, {0.82, 0.06, reach}).Slot(cloth).Gloss(0.5f).Turn({9, 0, 0}).Move({0, 0.02, 0.8});
}

/// Stands on the origin, with room for a head of radius 1.
Shape CoveringHat(Item item) {
  switch (item) {
    case Item::Fedora:
      return Brim(1.45f, 0.08f)
          .Add(Felt({{1, 0}, {0.94, 0.35}, {0.82, 0.75}, {0.55, 0.86}, {0, 0.72}}))
          .Add(Ribbon(1.03f, 0.97f, 0.32f));
    case Item::TopHat:
      return Brim(1.35f, 0.14f)
          .Add(SharpLathe({{0.92, 0}, {0.86, 0.6}, {0.96, 1.3}, {0.9, 1.36}, {0, 1.38}}, kHatSides)
                   .Slot(kFabric)
                   .Gloss(0.4f))
          .Add(Ribbon(0.95f, 0.91f, 0.36f));
    case Item::PoliceCap:
      return Felt({{0.98, 0.1}, {1.05, 0.35}, {1.24, 0.6}, {0.9, 0.78}, {0, 0.84}})
          .Add(Ribbon(1.03f, 1.05f, 0.26f))
          .Add(Peak(kTrim, 0.55f))
          .Add(StarTrimming().Paint(kGold, 0.9f), {0, 0.42, 1.16}, {15, 0, 0}, 0.22f);
    case Item::Cap:
      return Felt({{1.03, -0.03}, {1, 0.3}, {0.68, 0.68}, {0, 0.84}})
          .Add(Peak(kTrim, 0.78f))
          .Add(Ball({0, 0.85, 0}, 0.1f, 8).Slot(kTrim));
    case Item::WitchHat: {
      Shape cone = Felt({{1, 0}, {0.8, 0.5}, {0.48, 1.05}, {0.25, 1.55}, {0, 2.05}}).Each([](Vertex& vertex) {
        const float above = std::max(vertex.position.y - 0.9f, 0.f);
        vertex.position += Vec3(0.55, -0.25, 0) * above * above;
      });
      const Shape buckle = Rim(RoundedOutline({0.36, 0.3}, 0.05f, 1), 0.04f, 4).Paint(kGold, 0.9f);
      return cone.Add(Brim(1.8f, -0.1f)).Add(Ribbon(1.04f, 0.93f, 0.32f)).Add(buckle, {0, 0.19, 1}, {-20, 0, 0});
    }
    case Item::Beanie:
      return Felt({{1.02, 0}, {0.98, 0.42}, {0.62, 0.84}, {0, 0.98}})
          .Add(Torus(1, 0.15f, kHatSides, 8)
                   .Scale({1, 1.35, 1})
                   .Move(kUp * 0.08f)
                   .Add(Ball({0, 1.12, 0}, 0.26f))
                   .Slot(kTrim)
                   .Glow(0.2f));
    case Item::CowboyHat: {
      Shape brim = Brim(1.7f, 0).Each([](Vertex& vertex) {
        const float out = std::max(std::abs(vertex.position.x) - 0.9f, 0.f);
        vertex.position.y += out * out * 0.8f;
      });
      return brim.Add(Felt({{1, 0}, {0.9, 0.45}, {0.74, 0.92}, {0.42, 1}, {0, 0.8}})).Add(Ribbon(1.03f, 0.98f, 0.22f));
    }
    case Item::ChefHat:
      return Felt({{1.02, -0.02}, {0.98, 0.3}, {0.98, 0.62}})
          .Add(
              Ball({0, 0.9, 0.66}, 0.52f, 10).RepeatAround(7).Add(Ball({0, 1.1, 0}, {0.8, 0.5, 0.8}, 10)).Slot(kFabric))
          .Glow(0.35f);
    case Item::SunHat:
      return Brim(1.85f, -0.14f)
          .Add(Felt({{1, 0}, {0.95, 0.36}, {0.64, 0.7}, {0, 0.8}}))
          .Add(Ribbon(1.04f, 1, 0.26f))
          .Add(DaisyTrimming(kPlain), {0.66, 0.26, 0.84}, {-10, 38, 0}, 0.32f);
    case Item::Beret:
      return Felt({{0.98, -0.02}, {1.12, 0.14}, {1.28, 0.36}, {0.85, 0.64}, {0, 0.72}})
          .Add(Capsule(kUp * 0.7f, kUp * 0.88f, 0.06f, 0.05f, 6).Slot(kTrim))
          .Each(
              [](Vertex& vertex) { vertex.position += Vec3(0.3, -0.45f * vertex.position.x, 0) * vertex.position.y; });
    default: {  // PirateHat
      const Outline front = Soften({{-1.65, 0.05},
                                    {-1.6, 0.4},
                                    {-0.95, 0.5},
                                    {-0.5, 1.15},
                                    {0.5, 1.15},
                                    {0.95, 0.5},
                                    {1.6, 0.4},
                                    {1.65, 0.05},
                                    {0.6, -0.08},
                                    {-0.6, -0.08}});
      Shape flap = Extrude(front, 0.12f).Slot(kFabric).Add(Rim(front, 0.075f, 5).Slot(kTrim).Gloss(0.6f));
      flap.Add(HeartTrimming(), {0, 0.55, 0.08}, {}, 0.28f).Turn({-14, 0, 0}).Move(kForward * 1.02f);
      return flap.Add(Felt({{1.03, -0.03}, {1, 0.3}, {0.68, 0.68}, {0, 0.84}}));
    }
  }
}

Shape Spike(float height) {
  return Lathe({{0.115, -0.05}, {0.115, height * 0.3f}, {0.05, height * 0.7f}, {0.01, height}}, 6, 1)
      .Scale({1, 1, 0.5})
      .Slot(kFabric)
      .Gloss(1)
      .Glow(0.35f)
      .Add(Ball(kUp * height, 0.05f, 6).Gloss(1).Glow(0.5f));
}

Shape Veil() {
  const auto point = [](float u, float v) {
    const float fall = 1 - v, wave = IsCoarse() ? 0 : u * kTau * 7;
    const Vec2 at = Spline<Vec2>({{0.3, 1.3}, {0.95, 0.95}, {1.25, 0}, {1.3, -1.1}, {1.4, -2.3}}, fall);
    const float lift = 0.1f * std::cos(wave) + 0.5f * std::pow(std::abs(2 * u - 1), 3.f);
    return Around(0.21f + u * 0.58f, at.x * (1 + 0.07f * fall * std::sin(wave)), at.y + fall * lift) - kForward * 0.4f;
  };
  Shape veil = Surface(IsCoarse() ? 8 : 35, Segments(8), point).Slot(kFabric).Glow(0.75f).TwoSided();
  // Thin over the head, where a thicker gauze would turn the hair the colour of skin.
  veil.Each([](Vertex& vertex) { vertex.color.a = Lerp(0.6f, 0.2f, SmoothStep(-1.3f, -0.3f, vertex.position.y)); });
  if (IsCoarse()) return veil;
  const auto edging = [](const std::function<Vec3(float)>& path, int steps) {
    return Tube(
               path, [](float) { return 0.018f; }, steps, 3)
        .Slot(kTrim)
        .Glow(0.7f);
  };
  return veil.Add(edging([&](float t) { return point(t, 0); }, 35))
      .Add(edging([&](float t) { return point(0, t); }, 8).Mirror());
}

/// Over the hair from ear to ear.
Shape Headband(float thickness) {
  return Tube([](float t) { return Vec3(std::cos(t * kPi) * 1.17f, std::sin(t * kPi) * 1.24f, 0.05); },
              [=](float) { return thickness; }, 14, 6)
      .Slot(kFabric)
      .Glow(0.2f);
}

Shape Ears(const std::vector<Vec2>& profile, float lean) {
  Shape ear = Lathe(profile, 10, 2).Scale({1, 1, 0.45}).Slot(kFabric).Glow(0.25f);
  ear.Add(Shape(ear).Slot(kTrim), {0, 0.1, 0.085}, {}, 0.68f);
  return ear.Move(kUp * 1.1f).Turn({0, 0, -lean}).Mirror().Add(Headband(0.045f));
}

Shape Ornament(Item item) {
  Shape shape;
  switch (item) {
    case Item::Crown:
      shape = Spike(0.42f).Scale({1.7, 1.3, 1.3}).Add(Ball({0, 0.04, 0.08}, 0.075f, 6).Slot(kTrim).Gloss(1));
      shape.Turn({12, 0, 0}).Move({0, 0.14, 0.6}).RepeatAround(8);
      shape.Add(Lathe({{0.62, -0.2}, {0.66, 0}, {0.6, 0.22}}, 16, 1).Slot(kFabric).Gloss(1).Glow(0.35f));
      return shape.Add(Ball({0, 0.12, 0}, {0.55, 0.36, 0.55}).Slot(kTrim)).Move(kUp * 1.14f).Turn({0, 0, 6});
    case Item::Tiara:
      for (float spike = -3; spike <= 3; ++spike) {
        shape.Add(
            Spike(0.38f - std::abs(spike) * 0.065f).Turn({12, 0, 0}).Move(kForward * 0.62f).Turn({0, spike * 19, 0}),
            {0, 1.05f - spike * spike * 0.006f, -0.14});
      }
      return shape.Add(Ball({0, 1.17, 0.56}, {0.07, 0.095, 0.05}, 8).Slot(kTrim).Gloss(1));
    case Item::Veil:
      return Veil();
    case Item::PartyHat:
      shape = Cone({}, kUp * 1.1f, 0.48f, 0, 14).Slot(kFabric).Glow(0.2f);
      shape.Add(Torus(0.45f, 0.08f, 14, 6)
                    .Move(kUp * 0.1f)
                    .Add(Torus(0.24f, 0.04f, 12, 4).Move(kUp * 0.55f))
                    .Add(Ball(kUp * 1.1f, 0.15f, 8))
                    .Slot(kTrim));
      return shape.Move(kUp * 1.05f).Turn({0, 0, -16});
    case Item::MaidBand:
      for (float frill = -4; frill <= 4; ++frill)
        shape.Add(Ball({0, 1.25, 0}, {0.15, 0.19, 0.06}, 8), {}, {17, 0, frill * 11.5f});
      return shape.Slot(kFabric).Glow(0.35f);
    case Item::HairBow:
      return BowTrimming().Slot(kFabric).Scale(0.62f).Move({0, 1.2, 0.35}).Turn({0, 0, -28});
    case Item::HairFlower:
      return DaisyTrimming(kFabric).Scale(0.36f).Move(kForward * 1.25f).Turn({-36, 50, 0});
    case Item::Garland:
      for (int flower = 0; flower < 12; ++flower) {
        shape.Add(DaisyTrimming(flower % 2 ? kTrim : kFabric).Scale(0.25f).Move(kForward * 1.27f), {},
                  {-38, float(flower) * 30, 0});
      }
      return shape.Add(Torus(0.95f, 0.07f, 16, 4).Paint(0x5DBB6E).Move(kUp * 0.76f)).Turn({-8, 0, 0});
    case Item::CatEars:
      return Ears({{0.34, 0}, {0.27, 0.3}, {0, 0.68}}, 32);
    case Item::BunnyEars:
      return Ears({{0.12, 0}, {0.27, 0.55}, {0.22, 1.05}, {0, 1.3}}, 16);
    case Item::Halo:
      return Torus(0.62f, 0.075f, 20, 6).Slot(kFabric).Glow(0.9f).Turn({14, 0, 0}).Move(kUp * 1.6f);
    case Item::Headphones:
      shape = Ball({1.16, -0.15, 0.05}, {0.22, 0.4, 0.36}).Slot(kFabric).Gloss(0.6f);
      return shape.Add(Ball({1.32, -0.15, 0.05}, {0.09, 0.22, 0.2}, 10).Slot(kTrim)).Mirror().Add(Headband(0.085f));
    default:  // Antennae
      return Tube({{0.35, 0.9, 0}, {0.45, 1.4, 0}, {0.7, 1.65, 0.05}}, 0.045f, 8, 6)
          .Slot(kFabric)
          .Glow(0.3f)
          .Add(Ball({0.74, 1.69, 0.05}, 0.16f).Slot(kTrim).Gloss(0.8f).Glow(0.6f))
          .Mirror();
  }
}

}  // namespace

Shape HatShape(Item item) {
  if (!EntryOf(item).coversHair) return Ornament(item);
  // Closes the gap between the band and a head that is narrower.
  Shape lining = SharpLathe({{0.7, -0.16}, {1.02, 0.04}}, kHatSides).Slot(kFabric);
  lining.Each([](Vertex& vertex) { vertex.occlusion = 0.4f; });
  return CoveringHat(item).Add(lining).Turn({-9, 0, 3}).Scale(1.04f).Move({0, 0.4, -0.07});
}

}  // namespace vow
