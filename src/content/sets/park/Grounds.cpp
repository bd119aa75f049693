/*
 * Lays out the park's ground from two curves in polar form: the shoreline around the origin, and
 * the path, which follows the plain bank. Where the cove pushes the shoreline outwards, the path
 * does not follow, and so it runs over water. The promenade is built row by row along the path,
 * testing each row against the shoreline to choose paving or bridge. Points on and near the path
 * are found through Beside, and the lawn's rings start from the same shoreline, so a change to
 * either curve moves all that is built on it.
 */
#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"
#include "content/sets/park/ParkParts.h"

namespace vow::park {

using namespace palette;

namespace {

constexpr float kCove = 0.25f;

/// The shore, but for the cove.
float Bank(float turns) { return 23 + 1.5f * std::sin(7 * kTau * turns + 1.2f); }

/// A level strip of the path, from `left` to `right` of its middle.
Shape Strip(const Path& trail, float from, float to, float left, float right, float height) {
  // One flat quad with its four corners on the path's curve. The bend comes from many short
  // strips, and neighbours meet because one's `to` is the next one's `from`.
  return Surface(1, 1,
                 [&](float u, float v) { return Beside(trail, Lerp(from, to, u), Lerp(left, right, v), height); });
}

Shape Paving(const Path& trail, float from, float to, int row) {
  constexpr int kStones = 4;
  // 2.6 m over four stones is 0.65 m, the same as a row's length in Promenade, which makes the
  // stones square.
  constexpr float kStone = 2 * kPathHalfWidth / kStones;
  Shape paving;
  for (int stone = 0; stone < kStones; ++stone) {
    const float left = float(stone) * kStone - kPathHalfWidth;
    paving.Add(Strip(trail, from, to, left, left + kStone, 0.004f).Paint((row + stone) % 2 == 0 ? 0xFFE6C4 : 0xFFD2B4));
  }
  for (const float side : {-kPathHalfWidth, kPathHalfWidth}) {
    // Half a sine wave, 0.2 m wide and centred on the path's edge: it starts and ends at ground
    // level and swells between.
    const auto kerb = [&](float u, float v) {
      return Beside(trail, Lerp(from, to, u), side + 0.2f * (v - 0.5f), 0.07f * std::sin(v * kPi));
    };
    paving.Add(Surface(1, 3, kerb).Paint(row % 2 == 0 ? kWhite : kBlush).Glow(0.25f));
  }
  return paving;
}

Shape Decking(const Path& trail, float from, float to, int row) {
  constexpr float kRail = kPathHalfWidth + 0.1f;
  const float middle = (from + to) / 2;
  Shape deck = Strip(trail, from, to, -kRail - 0.1f, kRail + 0.1f, 0.004f).Paint(kDarkWood);
  // Each plank stops 0.025 short of the next and lies slightly above the dark strip, which shows
  // through as the gap.
  deck.Add(Strip(trail, from, middle - 0.025f, -kRail - 0.15f, kRail + 0.15f, 0.015f).Paint(0xE8A868))
      .Add(Strip(trail, middle, to - 0.025f, -kRail - 0.15f, kRail + 0.15f, 0.015f).Paint(0xDC9658));
  for (const float side : {-kRail, kRail}) {
    const auto at = [&](float distance, float height) { return Beside(trail, distance, side, height); };
    Shape fence = Cylinder(at(from, 0.7f), at(to, 0.7f), 0.045f, 6)
                      .Add(Cylinder(at(from, 0), at(from, 0.7f), 0.025f, 4))
                      .Add(Cylinder(at(middle, 0), at(middle, 0.7f), 0.025f, 4));
    // A thick post every third row, 1.95 m apart. It starts 0.7 below the deck, under the water's
    // surface at -0.26.
    if (row % 3 == 0) {
      fence.Add(Cylinder(at(from, -0.7f), at(from, 0.8f), 0.075f, 8)).Add(props::Posy(0.17f, 4), at(from, 0.8f));
    }
    deck.Add(fence.Glow(0.35f));
  }
  return deck;
}

}  // namespace

float Shore(float turns) { return Bank(turns) + 10 * SmoothStep(0.045f, 0.012f, std::abs(turns - kCove)); }

float FromShore(Vec3 point) {
  // Measured along the ray from the lake's middle, not to the nearest bit of shore; height is
  // ignored. atan2 gives -0.5 to 0.5 turns, and fract brings that to 0 to 1.
  return std::hypot(point.x, point.z) - Shore(glm::fract(std::atan2(point.x, point.z) / kTau));
}

Path Trail() {
  std::vector<Vec3> points;
  for (int step = 56; step >= 11; --step) {
    const float turns = float(step) / 100;
    // Bank rather than Shore: with Shore the path would go round the cove and there would be
    // nothing to bridge.
    points.push_back(Around(turns, Bank(turns) + 3.1f));
  }
  // It then leaves the water for the pavilion.
  for (const float heading : {-56.f, -50.f, -42.f, -33.f, -26.f, -26.f, -26.f, -26.f, -26.f, -26.f}) {
    points.push_back(points.back() + Around(heading / 360, 1.7f));
  }
  return Path(points);
}

Vec3 Beside(const Path& trail, float distance, float right, float height) {
  return trail.PointAt(distance) + glm::cross(kUp, trail.DirectionAt(distance)) * right + kUp * height;
}

Shape Lawns(Color grass) {
  constexpr Color kSand = 0xFFE9B8;
  constexpr std::size_t kSandRings = 4;
  // Metres from the shore, and height.
  const std::vector<Vec2> rings{{-1.5f, -0.8f}, {0, kWaterLevel}, {0.5f, -0.08f}, {0.8f, -0.01f}, {0.86f, -0.01f},
                                {2.5f, -0.01f}, {5, -0.01f},      {8, -0.01f},    {12, -0.01f},   {17, -0.01f},
                                {26, -0.01f},   {40, 2},          {60, -1}};
  const auto last = float(rings.size() - 1);
  // v runs inwards, from the outermost ring at 0 to the one under water at 1. Rounding recovers
  // the exact index from a v that may be slightly off.
  const auto ringAt = [&](float v) { return std::size_t(std::lround((1 - v) * last)); };
  const auto ground = [&](float u, float v) {
    const Vec2 ring = rings[ringAt(v)];
    // Near rings copy the shoreline, cove and all; from 40 m on they are plain circles, as 25 + 40
    // = 65. The one ring above zero becomes hills between 0.6 and 3.4 high.
    const float radius = Lerp(Shore(u), 25.f, SmoothStep(12, 40, ring.x)) + ring.x;
    return Around(u, radius, ring.y > 0 ? ring.y * (1 + 0.7f * std::sin(9 * kTau * u)) : ring.y);
  };
  return Surface(200, int(last), ground).Each([&](Vertex& vertex) {
    const Vec3 at = vertex.position;
    const float mottle = std::sin(0.9f * at.x + 2 * std::sin(0.5f * at.z)) * std::sin(0.7f * at.z);
    const Color green = Lerp(grass * Color(0.88f, 0.95f, 1), grass * Color(1.18f, 1.05f, 0.92f), 0.5f + 0.5f * mottle);
    // The first four rings are sand. The next lies just 0.06 m further out, which keeps the border
    // with the grass sharp.
    vertex.color = ringAt(vertex.uv.y) < kSandRings ? kSand : green;
    vertex.normal = kUp;
  });
}

Shape Promenade() {
  constexpr float kRow = 0.65f;
  const Path trail = Trail();
  Shape all;
  for (int row = 0; float(row) * kRow < trail.Length() - kPorchDepth; ++row) {
    const float from = float(row) * kRow;
    // The left edge is the one towards the lake. Beside the plain bank it is about 3.1 - 1.3 = 1.8
    // m from the water, so the row is paved; once the cove takes more than 0.8 m of that, it
    // becomes bridge.
    const bool wet = FromShore(Beside(trail, from + kRow / 2, -kPathHalfWidth)) < 1;
    all.Add((wet ? Decking : Paving)(trail, from, from + kRow, row));
  }
  return all;
}

}  // namespace vow::park
