/*
 * Builds a backdrop of radius 1 about the origin, then scales it to the radius asked for. One
 * recipe joins the sky, ridges and clouds to a flat meadow, and both halves take their colours
 * from the same view, so that the land and the horizon agree.
 */
#include "content/sets/OpenAir.h"

#include "content/kit/modelling/Modelling.h"
#include "engine/base/Random.h"

namespace vow {
namespace {

/// Of radius 1.
Shape Surroundings(const props::View& view) {
  const auto dome = [](float u, float v) { return Around(u, std::cos(v * kPi / 2), std::sin(v * kPi / 2) - 0.02f); };
  Shape all = Surface(24, 8, dome).Flip().Gradient({}, view.horizon, {0, 0.35f, 0}, view.sky);
  for (const float range : {0.95f, 0.88f}) {
    // Whole numbers of waves, 9 and 14, fit in a turn, so the ridge meets itself where `u` wraps.
    // The far ridge averages 0.06 high and the near one 0.032, so the far one shows above it.
    const auto ridge = [&](float u, float v) {
      const float swell = std::sin((u + range) * kTau * 9) + 0.6f * std::sin((u - 3 * range) * kTau * 14);
      return Around(u, range, v * (0.4f * range - 0.32f + 0.012f * swell));
    };
    all.Add(Surface(120, 1, ridge).Flip().Paint(Lerp(view.land, view.horizon, range > 0.9f ? 0.55f : 0.25f)));
  }
  const Shape cloud = props::PaintedCloud(view.clouds);
  Random random(3);
  for (int i = 0; i < 20; ++i) {
    const float turns = (float(i) + random.Range(-0.3f, 0.3f)) / 20;
    const float height = random.Range(0.1f, 0.16f) + 0.13f * float(i % 3);
    all.Add(cloud, Around(turns, 0.8f, height), {0, 360 * turns, 0}, random.Range(0.04f, 0.07f));
  }
  return all.Glow(1);
}

/// Of radius 1, mottled so that distance and motion can be told.
Shape Meadow(Color land) {
  // Squaring packs the rings towards the centre: at radius 60 the innermost is 0.1 wide and the
  // outermost 4.9.
  return Surface(48, 24, [](float u, float v) { return Around(u, (1 - v) * (1 - v)); }).Each([&](Vertex& vertex) {
    const Vec3 at = vertex.position * 110.f;
    const float mottle = std::sin(at.x + 2 * std::sin(0.6f * at.z)) * std::sin(0.8f * at.z);
    vertex.color = Lerp(land, land * Color(1.15f, 1.06f, 0.92f), 0.5f + 0.5f * mottle);
    vertex.normal = kUp;
  });
}

}  // namespace

Object& AddOpenAir(Object& parent, const std::string& key, const props::View& view, float radius) {
  Object& backdrop = AddScenery(parent, key, [view] { return Surroundings(view).Add(Meadow(view.land)); },
                                {0, -0.01f, 0});  // Floors and paths can lie at height 0.
  backdrop.SetLocalScale(radius);
  return backdrop;
}

}  // namespace vow
