#include "content/kit/figure/shapes/Hairdo.h"

#include "content/kit/modelling/Modelling.h"

namespace vow {
namespace {

constexpr float kGoldenTurn = 0.382f;

}  // namespace

void HairClay::Cap(float size) {
  clay.Egg({0, 0.13, -0.13}, Vec3(1.05, 0.96, 1) * size).Egg({0, -0.2, 0.62}, {1.02, 0.86, 0.9}, 0.06f).Carve();
  clay.Egg({0, -0.25, -0.38}, {0.8, 0.52, 0.62}, 0.1f);
}

void HairClay::Lock(const std::vector<Vec4>& points) {
  constexpr int kSteps = 10;
  std::vector<Vec4> strand;
  for (int step = 0; step <= kSteps; ++step) {
    const Vec4 at = Spline(points, float(step) / kSteps);
    const float elevation = glm::radians(at.y);
    strand.emplace_back(Around(at.x / 360, std::cos(elevation), std::sin(elevation)) * at.z, at.w);
  }
  clay.Strand(strand, 0.035f);
}

void HairClay::Parting(float at) {
  for (float side : kBothSides) {
    const float weight = side * at > 0 ? 0.8f : 1.1f;
    Lock({{at + side * 3, 50, 0.95, 0.1},
          {at * 0.6f + side * 26, 47 - weight * 10, 0.95, 0.17f * weight},
          {side * 58, 20, 0.97, 0.17f * weight},
          {side * 76, -6, 0.98, 0.11},
          {side * 82, -24, 0.96, 0.04}});
    Lock({{at + side * 5, 60, 0.98, 0.12},
          {at * 0.5f + side * 42, 52, 1, 0.2f * weight},
          {side * 72, 30, 1, 0.2f * weight},
          {side * 92, 5, 0.98, 0.14},
          {side * 108, -14, 0.9, 0.08}});
    Lock({{at + side * 10, 74, 0.98, 0.12},
          {side * 75, 62, 0.99, 0.19},
          {side * 102, 38, 0.98, 0.2},
          {side * 125, 5, 0.95, 0.16}});
  }
}

void HairClay::Bangs(float sweep, float tip) {
  for (float lock = -2; lock <= 2; ++lock) {
    Lock({{lock * 12 - sweep, 72, 0.93, 0.12},
          {lock * 20 - sweep / 2, 52, 0.97, 0.19},
          {lock * 23, 37, 0.96, 0.165},
          {lock * 23 + sweep, 25 - std::abs(lock) * 3, 0.96, tip}});
  }
}

void HairClay::Sideburns() {
  for (float side : kBothSides) {
    Lock({{side * 72, 36, 0.93, 0.15}, {side * 78, 14, 0.95, 0.12}, {side * 77, -10, 0.97, 0.05}});
  }
}

void HairClay::Nape(float flick) {
  for (float lock = -2; lock <= 2; ++lock) {
    Lock({{180 + lock * 22, 62, 0.98, 0.12},
          {180 + lock * 27, 24, 1.05, 0.19},
          {180 + lock * 26, -12, 1.02, 0.18},
          {180 + lock * 21, -40, 0.98f + flick, 0.05}});
  }
}

void HairClay::Gathered(float elevation) {
  for (float lock = -2; lock <= 2; ++lock) {
    Lock({{180 + lock * 27, -36, 0.9, 0.1},
          {180 + lock * 27, -2, 1.05, 0.19},
          {180 + lock * 12, elevation, 1.02, 0.16}});
  }
}

void HairClay::SweptBack(float tail) {
  for (float lock = -3; lock <= 3; ++lock) {
    const float x = lock * 0.24f, reach = std::sqrt(1 - x * x * 0.9f);
    const float hairline = lock == 0 ? 0.48f : 0.66f + 0.03f * std::abs(lock);
    clay.Curve({{x * 0.85f, reach * std::sin(hairline) * 0.92f, reach * std::cos(hairline) * 0.9f, lock ? 0.09 : 0.04},
                {x, reach * 0.84f, reach * 0.52f, 0.17},
                {x * 1.04f, reach * 1.02f, -0.08, 0.19},
                {x, reach * 0.74f, -0.74f * reach, 0.17},
                {x, reach * 0.4f, -tail * reach, 0.05}},
               0.04f);
  }
}

void HairClay::Curtain(int locks, float fromDegrees, const std::vector<Vec3>& profile) {
  for (int lock = 0; lock < locks; ++lock) {
    const float turns = Lerp(fromDegrees, 360 - fromDegrees, float(lock) / float(locks - 1)) / 360;
    std::vector<Vec4> points;
    points.reserve(profile.size());
    for (const Vec3& at : profile) points.emplace_back(Around(turns, at.x, at.y) - kForward * 0.05f, at.z);
    clay.Curve(points, 0.05f, int(points.size()) * 2);
  }
}

void HairClay::Bun(Vec3 centre, float size) {
  clay.Egg(centre, Vec3(0.42, 0.38, 0.4) * size, 0.05f);
  for (float lock = 0; lock < 6; ++lock) {
    const auto at = [&](float turns, float radius, float y, float thickness) {
      return Vec4(centre + Around(lock / 6 + turns, radius, y) * size, thickness * size);
    };
    clay.Curve({at(0, 0.34f, -0.2f, 0.15f), at(0.08f, 0.34f, 0.08f, 0.18f), at(0.2f, 0.1f, 0.3f, 0.11f)}, 0.025f, 5);
  }
}

void HairClay::Plait(const std::vector<Vec4>& path, int lumps, float sway) {
  for (int lump = 0; lump < lumps; ++lump) {
    const Vec4 at = Spline(path, float(lump) / float(lumps));
    const float side = lump % 2 ? 1 : -1;
    clay.Egg(Vec3(at) + kRight * side * sway * at.w, Vec3(1.1, 0.85, 1) * at.w, 0.03f, {0, 0, side * 35});
  }
  const Vec3 end(path.back());
  clay.Curve({{end, 0.08}, {end - kUp * 0.2f, 0.14}, {end - kUp * 0.45f, 0.035}}, 0.02f, 4);
  Tie(end, kUp, 0.11f);
}

void HairClay::Tie(Vec3 at, Vec3 along, float radius) {
  ribbons.Add(Torus(radius, 0.065f, 12, 6).Aim(along).Move(at).Paint(0xFF4F7B, 0.4f));
}

void HairClay::Curls(int count, Vec3 centre, float reach, float size) {
  for (int curl = 0; curl < count; ++curl) {
    const float y = 1 - 1.45f * (float(curl) + 0.5f) / float(count);
    const Vec3 way = Around(float(curl) * kGoldenTurn, std::sqrt(1 - y * y), y);
    if (way.z < 0.25f || way.y > 0.54f) clay.Ball(centre + way * reach, size, 0.06f);
  }
}

}  // namespace vow
