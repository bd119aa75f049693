/*
 * Laboratory props, from glassware to a ray gun. The two flasks share Neck, which continues a
 * glowing body of potion in the colour of glass. SparkCoil, LoveGun and MagnifyingGlass take key
 * dimensions from constants in the header, so code that attaches something at those points stays
 * in step when a constant changes.
 */
#include "content/props/Science.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Keepsakes.h"

namespace vow::props {

using namespace palette;

namespace {

constexpr Color kGlass = 0xE6F8FF;

Shape Neck(float from, float to) {
  return Cylinder({0, from, 0}, {0, to, 0}, 0.03f, 8)
      .Add(Torus(0.033f, 0.01f, 10, 4).Move({0, to, 0}))
      .Paint(kGlass, 1)
      .Glow(0.3f);
}

}  // namespace

Shape ConicalFlask(Color potion) {
  // The potion ends at radius 0.06 and height 0.14, just where the glass cone takes over; the cone
  // narrows to the neck's 0.03 at height 0.2.
  return SharpLathe({{0, 0}, {0.1f, 0}, {0.115f, 0.025f}, {0.06f, 0.14f}}, 12)
      .Paint(potion, 1)
      .Glow(0.45f)
      .Add(Cone({0, 0.14f, 0}, {0, 0.2f, 0}, 0.06f, 0.03f).Paint(kGlass, 1).Glow(0.3f))
      .Add(Neck(0.2f, 0.28f));
}

Shape RoundFlask(Color potion) {
  return Ball({0, 0.1f, 0}, 0.11f)
      .Paint(potion, 1)
      .Each([](Vertex& vertex) {
        // Runs after Paint, which would otherwise overwrite it, and turns the ball above 0.17 into
        // empty glass.
        if (vertex.position.y > 0.17f) vertex.color = kGlass;
      })
      .Glow(0.45f)
      .Add(Neck(0.2f, 0.32f));
}

Shape TestTubes() {
  Shape rack = Box({0, 0.01f, 0}, {0.36f, 0.02f, 0.09f}).Repeat(2, {0, 0.09f, 0});
  rack.Add(Box({0.17f, 0.05f, 0}, {0.02f, 0.1f, 0.09f}).Mirror()).Paint(kWood);
  // Four tubes 0.08 apart, starting from -0.12, end at 0.12 and so are centred in the rack.
  float x = -0.12f;
  for (const Color potion : {kRose, kGold, kNewLeaf, kSky}) {
    rack.Add(Cylinder({x, 0.02f, 0}, {x, 0.18f, 0}, 0.024f, 6).Paint(potion, 1).Glow(0.45f))
        .Add(Cylinder({x, 0.18f, 0}, {x, 0.25f, 0}, 0.024f, 6).Paint(kGlass, 1));
    x += 0.08f;
  }
  return rack;
}

Shape Dial(float needle) {
  const Shape marks = Panel({0, 0.68f, -0.06f}, {0.09f, 0.2f}).RepeatAround(8, kForward).Paint(kIron);
  // Face, marks and needle stand at z = -0.03, -0.06 and -0.09, each nearer to the viewer, so the
  // flat layers do not coincide.
  return Rim(EllipseOutline(Vec2(0.92f), 18), 0.13f, 5)
      .Paint(kGold, 1)
      .Add(Fill(EllipseOutline(Vec2(0.92f), 18)).Move({0, 0, -0.03f}).Paint(kWhite).Glow(0.6f))
      .Add(marks)
      .Add(Fill({{-0.11f, -0.15f}, {0.11f, -0.15f}, {0, 0.75f}}).Paint(kRose), {0, 0, -0.09f}, {0, 0, needle});
}

Shape SparkCoil() {
  Shape coil = Cone({}, {0, 0.1f, 0}, 0.17f, 0.12f).Add(Cylinder({}, {0, kCoilHeight, 0}, 0.04f, 8)).Paint(kIron, 0.5f);
  for (int ring = 0; ring < 4; ++ring) {
    const auto step = float(ring);
    coil.Add(Torus(0.13f - 0.018f * step, 0.032f, 14, 6).Move({0, 0.2f + 0.11f * step, 0}).Paint(0xF29A5A, 1));
  }
  return coil.Add(Ball({0, kCoilHeight, 0}, 0.13f).Paint(0xBFF0FF, 1).Glow(0.6f));
}

Shape LoveGun() {
  Shape gun = RoundedBox({0, 0.05f, -0.01f}, {0.075f, 0.09f, 0.14f}, 0.03f).Paint(kLilac, 0.6f);
  gun.Add(RoundedBox({0, -0.03f, -0.045f}, {0.05f, 0.11f, 0.05f}, 0.02f).Turn({-14, 0, 0}).Paint(kIron, 0.3f))
      .Add(Cylinder({0, 0.05f, 0.05f}, {0, 0.05f, 0.15f}, 0.022f, 12).Paint(kGold, 1))
      .Add(Cone({0, 0.05f, 0.14f}, {0, 0.05f, 0.19f}, 0.024f, 0.04f, 14).Paint(kPink, 0.8f));
  for (const float z : {0.075f, 0.105f})
    gun.Add(Torus(0.026f, 0.006f, 14, 5).Aim(kForward).Move({0, 0.05f, z}).Paint(kRose, 1));
  // Props face -z but the gun aims along +z, so the heart is turned half round to look out of the
  // muzzle.
  gun.Add(Heart(0xFF3D74).Scale(0.028f).Glow(0.8f), kMuzzle + Vec3(0, 0, -0.006f), {0, 180, 0});
  gun.Add(Cone({0, 0.095f, -0.04f}, {0, 0.125f, 0.02f}, 0.018f, 0, 8).Paint(kRose, 0.6f));
  // A bezel round the screen.
  gun.Add(RoundedBox(kGunScreen + Vec3(0, 0, 0.004f), {0.066f, 0.04f, 0.006f}, 0.006f).Paint(kIron, 0.5f));
  return gun;
}

Shape MagnifyingGlass() {
  // The rim reaches 0.008 - 0.006 = 0.002 inside the lens radius, so no gap shows around the
  // glass.
  return Torus(kGlassRadius + 0.006f, 0.008f, 28, 6)
      .Aim(kForward)
      .Paint(kGold, 1)
      .Add(Disc({}, kGlassRadius, 24).Turn({-90, 0, 0}).Paint(kGlass.WithAlpha(0.25f), 1).Glow(0.3f))
      .Add(Cylinder({0, -kGlassRadius - 0.01f, 0}, {0, -kGlassRadius - 0.035f, 0}, 0.009f, 8).Paint(kGold, 1))
      .Add(
          Capsule({0, -kGlassRadius - 0.035f, 0}, {0, -kGlassRadius - 0.11f, 0}, 0.011f, 0.014f, 8).Paint(kRose, 0.5f));
}

Shape LoveRay() {
  // Exactly 1 long, so scaling z by a distance in metres gives a ray of that length.
  return Cylinder({}, {0, 0, 1}, 0.02f, 8)
      .Gradient({}, kLoveRayPink.WithAlpha(0.95f), {0, 0, 1}, kLoveRayPink.WithAlpha(0.5f))
      .Glow(1);
}

}  // namespace vow::props
