/*
 * Builds each wearable ornament as one Shape by combining simple solids, curves and outlines.
 * Headgear is modelled at the origin and then carried out to the hair, while cloaks and capes are
 * laid on two shared functions that turn a pair of fractions into a point on the cloth. Hems, fur,
 * stars and spots read the same functions, so a change to either moves the trimmings with the
 * cloth. Order in a chain matters: a turn after a move swings the part round the origin, and paint
 * covers what has been added up to then.
 */
#include "content/props/Finery.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"

namespace vow::finery {

using namespace palette;

namespace {

constexpr std::array<Color, 4> kPastels{kPink, 0xFFE24A, kSky, kLilac};

/// Sets an ornament that faces +z on the hair, so many degrees round and up from the nose.
Shape OnHair(Shape ornament, float round, float up, float reach = 1.24f) {
  // Moving out before turning swings the ornament round the centre of the head and leaves it
  // facing outwards. The pitch is negated because a positive turn about x tips +z downwards.
  return ornament.Move(kForward * reach).Turn({-up, round, 0});
}

Shape GoldStar() { return props::Star(0xFFD84A).Glow(0.65f); }

/// A pair, 2 across, that meets at the origin. `sweep` folds them toward +z.
Shape InsectWings(Color inner, Color outer, Color edge, float sweep) {
  // The ellipse is shifted by its own half-width, so its inner tip lies on the origin and the turn
  // pivots there. At 32 degrees the upper lobe has its centre about 0.47 out and reaches about 0.5
  // beyond it, which makes the mirrored pair about 2 across.
  const auto lobe = [&](Vec2 radii, float degrees) {
    const Outline outline = EllipseOutline(radii, 14);
    return Fill(outline)
        .Gradient({-radii.x, 0, 0}, inner, {radii.x, 0, 0}, outer)
        .TwoSided()
        .Add(Rim(outline, 0.03f, 3).Paint(edge))
        .Add(Ball({radii.x * 0.5f, 0, 0}, {0.11, 0.09, 0.02}, 6))
        .Move(kRight * radii.x)
        .Turn({0, 0, degrees});
  };
  return lobe({0.56, 0.32}, 32).Add(lobe({0.4, 0.24}, -32), {0, 0, -0.02}).Glow(0.7f).Turn({0, -sweep, 0}).Mirror();
}

/// A ring of fur or feathers along `path`.
Shape Fluff(const std::function<Vec3(float)>& path, int tufts, float size, Color color, Color second) {
  Shape fluff;
  for (int tuft = 0; tuft < tufts; ++tuft) {
    // The divisor needs at least two tufts; the first then lies at 0 and the last at 1. The small
    // offset moves round by 0.382 of a turn per tuft, so neighbours don't line up.
    const Vec3 at = path(float(tuft) / float(tufts - 1)) + Around(float(tuft) * 0.382f, size * 0.2f);
    fluff.Add(Ball(at, size * (tuft % 3 == 0 ? 1.12f : 1), 6).Paint(tuft % 2 ? second : color));
  }
  return fluff.Glow(0.45f);
}

/// `across` runs round her back from shoulder to shoulder, and `fall` from the neck to the hem.
Vec3 OnCloak(float across, float fall) {
  const Vec2 at =
      Spline<Vec2>({{0.09, 1.01}, {0.2, 0.94}, {0.3, 0.76}, {0.41, 0.56}, {0.48, 0.34}, {0.52, 0.14}}, fall);
  // Half a turn is straight behind her, so 0.29 to 0.71 leaves the front open. The sine makes five
  // waves that grow from nothing at the neck to 4% of the radius at the hem.
  return Around(0.29f + across * 0.42f, at.x * (1 + 0.04f * fall * std::sin(across * kTau * 5)), at.y);
}

Shape Cloak(Color top, Color hem, Color lining) {
  // Running v up from the hem decides which way the surface faces; without the reversal, outside
  // and lining would swap. The lining is a flipped copy because it has its own colour and glow.
  Shape outside = Surface(Segments(25), Segments(8), [](float u, float v) { return OnCloak(u, 1 - v); });
  Shape inside = outside;
  return outside.Gradient(kUp, top, {}, hem).Glow(0.2f).Add(inside.Flip().Paint(lining).Glow(0.5f));
}

/// Over the shoulders and open at the front. Likewise measured.
Vec3 OnShoulders(float across, float fall) {
  const Vec2 at = Spline<Vec2>({{0.06, 1.025}, {0.17, 0.995}, {0.235, 0.93}, {0.26, 0.85}}, fall);
  // Left free on either side of the front: 0.01 of a turn at the neck and 0.07 at the hem, where
  // the opening is thus 0.14 of a turn, about 50 degrees.
  const float gap = 0.01f + 0.06f * fall;
  return Around(Lerp(gap, 1 - gap, across), at.x, at.y) * Vec3(1, 1, Lerp(1.f, 0.68f, fall));
}

Shape ShoulderCape(Color color) {
  return Surface(Segments(20), 4, [](float u, float v) { return OnShoulders(u, 1 - v); })
      .Paint(color)
      .Glow(0.3f)
      .TwoSided();
}

Shape Edging(const std::function<Vec3(float)>& path, float radius, Color color) {
  return Tube(
             path, [radius](float) { return radius; }, 25, 5)
      .Paint(color)
      .Glow(0.5f);
}

/// Flying along +x.
Shape Dove() {
  // Left and right lie along z here, whereas Mirror copies across x. The wing is therefore added
  // twice with opposite rolls, and the second eye is a repeat, from z = 0.033 to -0.033.
  Shape wing = Ball({0, 0.07, 0}, {0.04, 0.085, 0.012}, 8).Paint(0xFFE6F0);
  return Ball({}, {0.075, 0.048, 0.048}, 10)
      .Add(Ball({0.065, 0.04, 0}, 0.04f, 10))
      .Add(Ball({-0.09, 0.015, 0}, {0.05, 0.012, 0.04}, 6))
      .Add(wing, {}, {48, 0, 15})
      .Add(wing, {}, {-48, 0, 15})
      .Add(Cone({0.095, 0.04, 0}, {0.13, 0.033, 0}, 0.013f, 0, 5).Paint(0xFFA526))
      .Glow(0.55f)
      .Add(Ball({0.08, 0.053, 0.033}, 0.007f, 5).Repeat(2, {0, 0, -0.066}).Paint(0x3A2A3C))
      .Add(props::Heart().Glow(0.5f), {0.125, -0.005, 0}, {}, 0.03f);
}

}  // namespace

Shape RoseCrown() {
  constexpr std::array<Color, 3> kRoses{kRose, kCream, kPink};
  Shape crown;
  for (int rose = -3; rose <= 3; ++rose) {
    const float size = 0.29f - 0.02f * float(std::abs(rose));
    crown.Add(OnHair(props::Rose(kRoses[std::abs(rose) % 3]).Turn({90, 0, 0}).Scale(size), float(rose) * 29, 44));
    crown.Add(OnHair(props::Leaf().Scale(0.42f).Turn({0, 0, -12 * rose}), float(rose) * 29 + 14, 47));
  }
  return crown.Glow(0.35f);
}

Shape Butterflies() {
  const auto butterfly = [](Color color, float size, float tilt) {
    return InsectWings(kWhite, color, Shade(color, 0.75f), 22)
        .Add(Ball({}, {0.08, 0.36, 0.08}, 6).Paint(kIron))
        .Scale(size)
        .Turn({20, 0, tilt});
  };
  return OnHair(butterfly(0x35B0FF, 0.52f, -20), 42, 42, 1.3f)
      .Add(OnHair(butterfly(0xFF5C9E, 0.4f, 20), -40, 44, 1.3f))
      .Add(OnHair(butterfly(0xFFC21A, 0.3f, 5), -2, 60, 1.34f));
}

Shape BunnyBand() {
  Shape ear = Lathe({{0.12, 0}, {0.27, 0.5}, {0.22, 0.9}, {0, 1.12}}, 10, 2).Scale({1, 1, 0.45});
  ear.Add(Shape(ear).Paint(kBlush), {0, 0.1, 0.085}, {}, 0.7f).Move(kUp * 1.1f).Turn({0, 0, -19}).Mirror();
  const auto band = [](float t) { return Vec3(std::cos(t * kPi) * 1.17f, std::sin(t * kPi) * 1.24f, 0); };
  return ear.Add(Edging(band, 0.07f, kPink))
      .Add(props::Bow(kRose), {0, 1.26, 0.1}, {0, 180, 0}, 0.34f)
      .Glow(0.45f)
      .Turn({24, 0, 0});
}

Shape StarHalo() {
  return GoldStar()
      .Scale(0.22f)
      .Move(kForward * 0.95f)
      .RepeatAround(7)
      .Add(Torus(0.92f, 0.04f, 24, 5).Paint(0xFFF3B0).Glow(1))
      .Turn({8, 0, 8})
      .Move({0, 1.42, -0.1});
}

Shape HeartTiara() {
  Shape tiara = Edging([](float t) { return Around(0.44f * (t - 0.5f), 0.92f); }, 0.07f, kGold);
  for (int peak = -2; peak <= 2; ++peak) {
    // The sizes are 0.3, 0.19 and 0.15 from the middle outwards. Raising each jewel by its own
    // size brings its foot down to the band.
    const float size = peak == 0 ? 0.3f : 0.23f - 0.04f * float(std::abs(peak));
    Shape jewel = Rim(HeartOutline(1, 14), 0.17f, 4).Paint(kGold, 1);
    jewel.Add(props::Heart(peak % 2 ? kSky : kRose).Scale(0.9f)).Add(Ball(kUp * 1.15f, 0.26f, 6));
    tiara.Add(jewel.Scale(size).Move({0, size, 0.93}), {}, {0, peak * 32, 0});
  }
  return tiara.Glow(0.5f).Turn({-6, 0, 0}).Move({0, 0.8, 0});
}

Shape FeatherBoa() {
  const std::vector<Vec3> half{
      {0, 1, -0.1}, {0.12, 1, -0.03}, {0.115, 0.95, 0.11}, {0.1, 0.84, 0.16}, {0.12, 0.72, 0.19}};
  return Fluff([&](float t) { return Spline(half, t); }, 15, 0.046f, 0xFF5CA8, 0xFF9DCB).Mirror();
}

Shape PetalCollar() {
  Shape collar;
  for (int layer = 0; layer < 2; ++layer) {
    const float length = layer == 0 ? 0.125f : 0.09f;
    Shape petal = Ball(kForward * length, {0.058, 0.016, length}, 8)
                      .Gradient({}, kWhite, kForward * 2.f * length, layer == 0 ? 0x35D0B0 : 0xFFD84A);
    // Ten petals stand 36 degrees apart, so the 18 degree turn sets the shorter upper layer over
    // the gaps in the lower one.
    collar.Add(petal.Turn({32 - 6 * layer, 0, 0}).Move({0, 0.012 * layer, 0.04}).RepeatAround(10), kUp * 1.03f,
               {0, 18 * layer, 0});
  }
  return collar.Glow(0.4f);
}

Shape Capelet() {
  return ShoulderCape(0x58B8FF)
      .Add(Fluff([](float t) { return OnShoulders(t, 1); }, 30, 0.03f, kWhite, 0xEEF4FF))
      .Add(props::Bow(kWhite).Glow(0.5f), {0, 0.96, 0.115}, {0, 180, 0}, 0.07f);
}

Shape StarryCloak() {
  Shape cloak = Cloak(0x2E2F90, 0x8A4FE0, 0x3B3AA8).Add(ShoulderCape(0x34349C));
  const Shape star = Fill(StarOutline(1, 0.45f)).TwoSided().Paint(0xFFE27A).Glow(1);
  for (int i = 0; i < 26; ++i) {
    // Steps of 0.618 that wrap at 1 scatter the stars, and the margins keep them off the front
    // edges. For i = 1, across is about 0.61 and the yaw about 197 degrees, a little past straight
    // behind.
    const float across = 0.03f + 0.94f * std::fmod(float(i) * 0.618f, 1.f);
    const Vec3 at = OnCloak(across, 0.4f + 0.021f * float(i));
    // Has to match the turn in OnCloak, or the stars no longer face out of the cloth.
    const float yaw = (0.29f + across * 0.42f) * 360;
    for (const float side : {0.94f, 1.05f}) cloak.Add(star, at * Vec3(side, 1, side), {-20, yaw, 0}, 0.036f);
  }
  return cloak.Add(Edging([](float t) { return OnCloak(t, 1); }, 0.012f, kGold))
      .Add(Edging([](float t) { return OnShoulders(t, 1); }, 0.011f, kGold))
      .Add(GoldStar(), {0, 0.95, 0.125}, {}, 0.05f);
}

Shape RoyalMantle() {
  Shape mantle = Cloak(0xE02850, 0xB01840, 0xE8385C).Add(ShoulderCape(kWhite).Glow(0.5f));
  for (int spot = 0; spot < 14; ++spot) {
    mantle.Add(
        Ball(OnShoulders((float(spot) + 0.5f) / 14, spot % 2 ? 0.55f : 0.85f), {0.01, 0.018, 0.01}, 5).Paint(0x3A2A3C));
  }
  // One front edge can be mirrored into the other because across 0 and 1 lie at 0.29 and 0.71 of a
  // turn, and the ripple is zero at both.
  return mantle.Add(Edging([](float t) { return OnCloak(t, 1); }, 0.035f, kWhite))
      .Add(Edging([](float t) { return OnCloak(0, t); }, 0.028f, kWhite).Mirror())
      .Add(Edging([](float t) { return OnShoulders(t, 1); }, 0.014f, kGold))
      .Add(props::Heart(kGold).Glow(0.5f), {0, 0.945, 0.125}, {}, 0.05f);
}

Shape HeartBalloons() {
  Shape balloons;
  int count = 0;
  for (const Vec3& at : {Vec3(0.6, 1.55, -0.25), Vec3(0.46, 1.76, -0.42), Vec3(0.66, 1.26, -0.12)}) {
    balloons.Add(Tube({{0, 0.75, -0.1}, {at.x * 0.7f, 0.9, at.z}, at}, 0.004f, 6, 3).Glow(0.8f));
    balloons.Add(props::Heart(std::array<Color, 3>{0xFF3D74, kGold, kSky}[count++]).Glow(0.4f), at, {0, 0, 12}, 0.16f);
  }
  return balloons;
}

Shape FairyWings() { return InsectWings(0x9CF4F0, 0xC080FF, kWhite, -16).Scale(0.68f).Move({0, 0.84, -0.2}); }

Shape AngelWings() {
  Shape wing;
  for (int feather = 0; feather < 7; ++feather) {
    const float length = 0.34f - 0.03f * float(feather);
    const Shape plume =
        Ball(kUp * length, {0.062, length, 0.018}, 7).Gradient(kUp * length, kWhite, kUp * 2.2f * length, 0xFFD36A);
    wing.Add(plume, {0, 0, 0.004 * feather}, {0, 0, -50 - 14 * feather});
  }
  return wing.Glow(0.6f).Turn({0, 16, 0}).Move({0.05, 0.88, -0.2}).Mirror();
}

Shape Doves() { return Dove().Scale(1.35f).Move({0, 0.76, 0.58}).RepeatAround(3); }

Shape Stardust() {
  Shape dust;
  for (int star = 0; star < 14; ++star) {
    // Fourteen stars make two turns while they rise from 0.3 to about 1.03. Each star of the
    // second turn is straight above the one seven earlier, and as seven is odd, the two differ in
    // size.
    const float turns = float(star) / 7;
    dust.Add(props::Star(kPastels[star % 4]).Glow(0.75f), Around(turns, 0.56f, 0.3f + 0.056f * float(star)),
             {0, turns * 360, 20 * star}, star % 2 ? 0.055f : 0.085f);
  }
  return dust;
}

}  // namespace vow::finery
