/*
 * Models the far scenery round a set: a sky dome, two ridges of hills, a ring of clouds and a disc
 * of land. Surroundings works at radius 1 with the colours of the view, and AddBackdrop scales the
 * finished object to the radius asked for.
 */
#include "content/sets/Backdrop.h"

#include "content/kit/modelling/Modelling.h"
#include "engine/base/Random.h"

namespace vow {
namespace {

/// Of radius 1.
Shape Surroundings(const props::View& view) {
  // The dome starts 0.02 below the horizon, so no gap shows where it meets the land.
  const auto dome = [](float u, float v) { return Around(u, std::cos(v * kPi / 2), std::sin(v * kPi / 2) - 0.02f); };
  Shape all = Surface(24, 8, dome).Flip().Gradient({}, view.horizon, {0, 0.35f, 0}, view.sky);
  for (const float range : {0.95f, 0.88f}) {
    const auto ridge = [&](float u, float v) {
      // Whole numbers of waves, 9 and 14, fit into one turn, so the ridge closes without a step.
      const float swell = std::sin((u + range) * kTau * 9) + 0.6f * std::sin((u - 3 * range) * kTau * 14);
      return Around(u, range, v * (0.4f * range - 0.32f + 0.012f * swell));
    };
    all.Add(Surface(120, 1, ridge).Flip().Paint(Lerp(view.land, view.horizon, range > 0.9f ? 0.55f : 0.25f)));
  }
  Shape cloud = Fill(EllipseOutline({0.55f, 0.5f}, 16)).Move({0, 0.2f, 0});
  cloud.Add(Fill(EllipseOutline({0.5f, 0.32f}, 14)).Move({0.55f, 0, 0}).Mirror()).Paint(view.clouds);
  Random random(3);
  for (int i = 0; i < 20; ++i) {
    // Each cloud strays at most 0.3 of its twentieth of the circle, so neighbours keep their
    // order.
    const float turns = (float(i) + random.Range(-0.3f, 0.3f)) / 20;
    const float height = random.Range(0.1f, 0.16f) + 0.13f * float(i % 3);
    all.Add(cloud, Around(turns, 0.8f, height), {0, 360 * turns, 0}, random.Range(0.04f, 0.07f));
  }
  return all.Glow(1);
}

}  // namespace

Object& AddBackdrop(Object& parent, const std::string& key, const props::View& view, float radius) {
  Object& backdrop =
      AddScenery(parent, key, [view] { return Surroundings(view).Add(Disc({}, 1, 24).Paint(view.land)); },
                 {0, -0.01f, 0});  // Floors and paths can lie at height 0.
  backdrop.SetLocalScale(radius);
  return backdrop;
}

}  // namespace vow
