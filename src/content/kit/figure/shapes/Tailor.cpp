/*
 * Builds the clothed trunk of a figure from a stack of oval cross-sections, along with the pieces
 * that lie on it or hang from it. The constructor samples the sections into trunk_, Section reads
 * them back by height, On turns a place into a point, and Outward gets a normal by differencing
 * On. Wrap lays grids over that surface for the fitted pieces, which Sew binds to hips and chest.
 * The tails and the skirt compute their own points and go through Hang instead. Both routes add to
 * shape_, which Finish moves out, so it comes last.
 */
#include "content/kit/figure/shapes/Tailor.h"

#include "content/kit/modelling/Modelling.h"

namespace vow {
namespace {

constexpr float kCrotch = 0.49f, kNeck = 1.012f;
constexpr float kUsualShoulder = 0.178f;
constexpr float kSlimWaist = 0.098f;

Shape& Dye(Shape& shape, Cloth cloth) {
  return shape.Slot(cloth)
      .Gloss(cloth == kAccent ? 0.35f : 0.12f)
      .Glow(cloth == kSkin || cloth == kPlain ? 0.3f : 0.14f);
}

/// The point `t` of the way along the straight lines between `rows`.
Vec3 Between(const std::vector<Vec3>& rows, float t) {
  // With three rows, t = 0.75 gives place 1.5, which is halfway from row 1 to row 2.
  const float place = t * float(rows.size() - 1);
  // At t = 1 the place is the last row itself, so the index is held one short and the weight
  // becomes 1. There must be at least two rows, or the subtraction wraps round.
  const std::size_t row = std::min(std::size_t(place), rows.size() - 2);
  return Lerp(rows[row], rows[row + 1], place - float(row));
}

// Callers need not ask about detail: a coarse figure gets an empty shape, which adds nothing.
Shape Piping(const std::function<Vec3(float)>& path, int steps, Cloth cloth) {
  if (IsCoarse()) return {};
  return Tube(
             path, [](float) { return 0.008f; }, steps, 3)
      .Slot(cloth)
      .Glow(0.35f);
}

}  // namespace

// rig_ has to be set before the body runs, because LegRadius() reads it.
Tailor::Tailor(const Rig& rig) : rig_(rig) {
  const float shoulder = rig.Rest(Joint::ArmR).x, waist = rig.waistWidth, chest = rig.chestDepth;
  // The hips reach just past the outside of the thighs, so that the trunk covers the tops of the
  // legs.
  const float hip = rig.Rest(Joint::LegR).x + LegRadius() + 0.006f;
  const float back = std::min(chest, 0.15f) * (rig.feminine ? 0.78f : 0.92f);
  const float belly = std::min(chest, waist * 0.92f);
  // Each row is half width, depth in front, depth behind and height. Heights must rise from row to
  // row, since Section searches by them.
  const std::vector<Vec4> woman{{0.02, 0.02, 0.02, kCrotch},
                                {hip * 0.85f, belly * 0.8f, back * 0.9f, 0.525},
                                {hip * 1.04f, belly * 1.05f, back * 1.2f, 0.6},
                                {waist, belly * 0.9f, back * 0.95f, 0.725},
                                {Lerp(waist, shoulder, 0.5f), chest * 1.04f, back, 0.85},
                                {shoulder * 1.04f, chest * 0.68f, back * 0.85f, 0.93},
                                {shoulder * 0.92f, 0.052, 0.054, 0.967},
                                {0.044, 0.04, 0.04, kNeck}};
  const std::vector<Vec4> man{{0.02, 0.02, 0.02, kCrotch},
                              {hip * 0.88f, belly * 0.62f, back * 0.75f, 0.52},
                              {std::max(hip, waist * 0.96f), belly * 0.9f, back, 0.59},
                              {waist, belly, back, 0.7},
                              {Lerp(waist, shoulder * 0.92f, 0.7f), std::min(chest, 0.185f), back, 0.83},
                              {shoulder * 1.04f, std::min(chest, 0.16f) * 0.8f, back * 0.85f, 0.93},
                              {shoulder * 0.94f, 0.07, 0.07, 0.978},
                              {0.056, 0.05, 0.05, kNeck}};
  // The spline is sampled once into 71 sections, so that a lookup is a search and a straight
  // blend.
  constexpr int kSamples = 70;
  for (int sample = 0; sample <= kSamples; ++sample) {
    trunk_.push_back(Spline(rig.feminine ? woman : man, float(sample) / kSamples));
  }
}

Vec3 Tailor::Section(float height) const {
  // The search leaves out both end sections, so `above` has a neighbour below it whatever the
  // height. Heights beyond the ends get the end section through the clamp.
  const auto above = std::lower_bound(trunk_.begin() + 1, trunk_.end() - 1, height,
                                      [](const Vec4& section, float y) { return section.w < y; });
  const Vec4 below = *(above - 1);
  return Lerp(below, *above, Clamp01((height - below.w) / (above->w - below.w)));
}

Vec3 Tailor::On(float turns, float height, float lift) const {
  const Vec3 section = Section(height), way = Around(turns, 1);
  // The front and back halves are different ovals of the same width. They meet at the sides, where
  // z is 0 and the depth doesn't matter.
  const Vec3 point(way.x * section.x, height, way.z * (way.z > 0 ? section.y : section.z));
  // The test for zero is needed: Outward calls On without a lift, and asking for the normal there
  // too would recurse without end.
  return lift == 0 ? point : point + Outward(turns, height) * lift;
}

Vec3 Tailor::Outward(float turns, float height) const {
  constexpr float kStep = 0.006f;
  // Crosses a step round the trunk with a step up it. On keeps the height it is given even beyond
  // the end sections, so the upward step doesn't shrink to nothing there.
  return Direction(glm::cross(On(turns + kStep, height) - On(turns - kStep, height),
                              On(turns, height + kStep) - On(turns, height - kStep)));
}

// Inverts On for the front half. An x of half the half width gives asin(0.5), or 1/12 of a turn;
// anything at or past the edge is held at a quarter turn.
float Tailor::TurnsAt(Vec2 place) const {
  const float x = place.x * rig_.Rest(Joint::ArmR).x / kUsualShoulder;
  return std::asin(std::clamp(x / Section(place.y).x, -1.f, 1.f)) / kTau;
}

Shape Tailor::Wrap(int columns, int rows, float lift, bool bordered,
                   const std::function<Vec2(float, float)>& place) const {
  const float border = bordered && !IsCoarse() ? 1 : 0;
  // A border adds one cell on each side of the grid, beyond the columns and rows asked for.
  const Vec2 inner(columns, rows), cells = inner + 2 * border;
  Shape sheet = Surface(int(cells.x), int(cells.y), [](float u, float v) { return Vec3(u, v, 0); });
  return sheet.Each([&](Vertex& vertex) {
    // Recovers the grid index from the position, which still holds u and v. With 4 columns and a
    // border, the 7 vertices across get -0.25, 0, 0.25 and so on to 1.25. Without the rounding,
    // the exact comparisons below could take an edge for border.
    const Vec2 wanted = (glm::round(Vec2(vertex.position) * cells) - border) / inner;
    const Vec2 inside = glm::clamp(wanted, 0.f, 1.f), at = place(inside.x, inside.y);
    // Coarse pieces cut corners, so they need more room.
    vertex.position = On(at.x, at.y, wanted == inside ? lift * (IsCoarse() ? 1.8f : 1) : -0.004f);
    vertex.normal = Outward(at.x, at.y);
    vertex.uv = {0.5f - at.x, at.y * 1.4f};
    vertex.occlusion = wanted == inside ? 1 - 0.4f * SmoothStep(0.93f, kNeck, at.y) : 0.4f;
  });
}

Tailor& Tailor::Sew(Shape piece) {
  // The trunk bends between these two heights, so pieces sewn at the same height move together.
  shape_.Add(piece.Bind(int(Joint::Hips), kUp * 0.64f, int(Joint::Chest), kUp * 0.8f));
  return *this;
}

void Tailor::Hang(Shape piece) {
  shape_.Add(piece.Each([](Vertex& vertex) {
    const float y = vertex.position.y;
    const bool aboveKnee = y > 0.42f;
    // A vertex has only two joints, so three bones are shared out by height. The blend is fully on
    // kLap from 0.46 down to 0.4, which hides the change of pair at 0.42; keep that height inside
    // this range.
    vertex.joints = {std::uint8_t(aboveKnee ? int(Joint::Hips) : bone::kHem), bone::kLap};
    vertex.jointBlend = aboveKnee ? SmoothStep(0.68f, 0.46f, y) : SmoothStep(0.22f, 0.4f, y);
  }));
}

Tailor& Tailor::Trunk(Cloth upper, Cloth lower, float waist) {
  // Top and seat use the same number of sides and both end at `waist`, so their vertices meet
  // there. Subtracting 0.5 from u puts the seam at the back.
  const int sides = Segments(20);
  // The rows crowd together where the trunk turns in.
  Shape top = Wrap(sides, Segments(9), 0, false,
                   [&](float u, float v) { return Vec2(u - 0.5f, Lerp(kNeck, waist, std::pow(1 - v, 1.7f))); });
  Shape seat = Wrap(sides, Segments(4, 2), 0, false,
                    [&](float u, float v) { return Vec2(u - 0.5f, Lerp(kCrotch, waist, v * v)); });
  const float radius = rig_.feminine ? 0.043f : 0.053f;
  Shape neck = Surface(Segments(12), 1, [&](float u, float v) { return Around(u, radius, 0.98f + v * 0.13f); });
  neck.Each([](Vertex& vertex) { vertex.occlusion = 0.6f; });
  return Sew(Dye(top, upper)).Sew(Dye(seat, lower)).Sew(Dye(neck, kSkin));
}

Tailor& Tailor::Band(float bottom, float top, Cloth cloth, float lift) {
  // One row for each started 0.04 of height: a band 0.06 high asks for two.
  Shape band = Wrap(Segments(20), Segments(1 + int((top - bottom) / 0.04f), 1), lift, true,
                    [&](float u, float v) { return Vec2(u - 0.5f, Lerp(bottom, top, v)); });
  return Sew(Dye(band, cloth));
}

Tailor& Tailor::Bodice(Cloth piping) {
  const auto neckline = [](float turns) {
    const float fromFront = std::abs(turns);
    // The edge is about 0.886 high at the middle front, peaks at 0.913 some 0.09 turns to each
    // side, and from about 0.21 turns stays level at 0.868 round the back.
    return 0.868f + 0.045f * std::sin(std::min(0.4f + fromFront * 13, kPi));
  };
  Shape bodice = Wrap(Segments(28), Segments(6, 3), 0.006f, false,
                      [&](float u, float v) { return Vec2(u - 0.5f, Lerp(0.66f, neckline(u - 0.5f), v)); });
  Sew(Dye(bodice, kFabric).Glow(0.3f));
  return Sew(Piping([&](float t) { return On(t - 0.5f, neckline(t - 0.5f), 0.005f); }, 28, piping));
}

Tailor& Tailor::Patch(const std::vector<Vec3>& rows, Cloth cloth, float lift, bool back) {
  const int spans = int(rows.size()) - 1;
  // Each span gets the same whole number of steps, so every given row falls on a grid line and its
  // corners stay sharp. Two rows are the least that work, as `spans` is a divisor.
  const int steps = Segments(1 + int((rows.back().x - rows.front().x) / float(spans) / 0.04f), 1);
  float width = 0;
  for (const Vec3& row : rows) width = std::max(width, row.z - row.y);
  Shape patch = Wrap(Segments(1 + int(width / 0.04f), 1), spans * steps, lift, true, [&](float u, float v) {
    const Vec3 row = Between(rows, v);
    // Half a turn carries the place to the opposite side of the trunk, so on the back x counts the
    // other way.
    return Vec2(TurnsAt({Lerp(row.y, row.z, u), row.x}) + (back ? 0.5f : 0), row.x);
  });
  return Sew(Dye(patch, cloth));
}

Tailor& Tailor::Pair(const std::vector<Vec3>& rows, Cloth cloth, float lift, bool back) {
  std::vector<Vec3> reflected = rows;
  // The edges trade places as well as signs, so {0.8, 0.02, 0.1} becomes {0.8, -0.1, -0.02}. The
  // first edge stays the smaller, which keeps the width positive and the patch facing outwards.
  for (Vec3& row : reflected) row = {row.x, -row.z, -row.y};
  return Patch(rows, cloth, lift, back).Patch(reflected, cloth, lift, back);
}

Tailor& Tailor::Pin(Shape trimming, Vec2 at, float size, float lift) {
  const float turns = TurnsAt(at);
  // Leaning the normal towards the front keeps a trimming near the side from facing wholly
  // sideways.
  const Quat facing = LookRotation(Outward(turns, at.y) + kForward * 0.6f);
  return Sew(trimming.Transform(Compose(On(turns, at.y, lift), facing, Vec3(size))));
}

Tailor& Tailor::Buttons(float x, std::initializer_list<float> heights, Color color, float size) {
  if (IsCoarse()) return *this;
  for (float y : heights) Pin(Ball({}, {1, 1, 0.55}, 7).Paint(color, 0.8f), {x, y}, size, 0.008f);
  return *this;
}

Tailor& Tailor::Collar(Cloth cloth, float thickness) {
  // The ring's inner edge lies within the neck at any thickness, so no gap shows between them.
  Shape ring = Torus((rig_.feminine ? 0.042f : 0.052f) + thickness * 0.6f, thickness, 14, 6);
  return Sew(Dye(ring, cloth).Turn({10, 0, 0}).Move({0, 1.002, 0}));
}

Tailor& Tailor::Tails(float hem, float flare, float gap, Cloth piping, float tatters) {
  constexpr float kTop = 0.7f, kWidest = 0.61f;
  const int columns = Segments(24);
  const auto point = [&](float u, float v) {
    // The opening widens from nothing at the top to `gap` on each side at the hem. With a gap of
    // 0.1 the hem runs from 0.1 to 0.9 turns.
    const float fall = 1 - v, turns = Lerp(gap * fall, 1 - gap * fall, u);
    // At the grid's columns the sine is 0 and 1 by turns, so every other hem vertex rises by
    // `tatters`.
    const float notch = tatters * std::abs(std::sin(u * kPi * float(columns) / 2));
    const float y = Lerp(kTop, hem + notch + 0.04f * SmoothStep(0.06f, 0, std::min(u, 1 - u)) * gap * 12, fall);
    // Below the widest height the outline there is kept, or the tails would follow the trunk in
    // towards the crotch.
    Vec3 onTrunk = On(turns, std::max(y, kWidest));
    onTrunk.y = y;
    return onTrunk + Around(turns, 0.002f + 0.012f * std::sqrt(fall) + flare * fall);
  };
  Shape tails = Surface(columns, Segments(hem < 0.45f ? 6 : 4, 2), point);
  tails.Each([](Vertex& vertex) { vertex.uv.y = vertex.position.y * 1.4f; });
  Hang(Dye(tails, kFabric));
  // Hang took a copy of the outside, so the same shape can now be turned over as a darker lining.
  // Only long tails get one.
  if (hem < 0.45f) Hang(tails.Flip().Each([](Vertex& vertex) { vertex.occlusion = 0.4f; }));
  Hang(Piping([&](float t) { return point(t, 0); }, columns, piping));
  for (float edge : {0.f, 1.f}) {
    if (gap > 0) Hang(Piping([&](float t) { return point(edge, t); }, 4, piping));
  }
  return *this;
}

Tailor& Tailor::Skirt(const SkirtCut& cut) {
  const float wider = rig_.waistWidth - kSlimWaist, folds = float(cut.folds);
  // A ridge falls at the middle of the front. Four columns to a fold sample it at 1, 0, -1 and 0,
  // so the column count below must change along with this.
  const auto fold = [&](float u) { return IsCoarse() ? 0 : std::cos((u - 0.5f) * cut.turns * kTau * folds); };
  const auto point = [&](float u, float v) {
    const float turns = (u - 0.5f) * cut.turns, fall = 1 - v;
    const Vec2 at = Spline(cut.profile, fall);
    // One swag spans two folds. With 10 folds the hem is lowest at 0 and 0.2 turns and rises by
    // the whole scallop at 0.1.
    const float swag = IsCoarse() ? 0.3f : 1 - std::abs(std::cos(turns * kPi * folds / 2));
    // The square of `fall` leaves the waist level and puts most of the rise near the hem.
    const float y = at.y + fall * fall * (cut.scallop * swag - 0.008f * fold(u));
    return Around(turns, (at.x + wider) * (1 + 0.04f * fall * fold(u)), y) * Vec3(1, 1, 0.94);
  };
  const int columns = int((IsCoarse() ? 14 : folds * 4) * cut.turns);
  // The profile must not be empty, and its first point is the waist.
  const float length = cut.profile.front().y - cut.profile.back().y;
  Shape skirt = Surface(columns, Segments(3 + int(length * 9), 3), point);
  Dye(skirt, cut.cloth).Each([&](Vertex& vertex) {
    // This still reads u and v from uv, so it has to come before uv is overwritten below.
    vertex.occlusion = 1 - 0.26f * (1 - vertex.uv.y * 0.7f) * (0.5f - 0.5f * fold(vertex.uv.x)) -
                       0.22f * SmoothStep(0.4f, 1, vertex.uv.y) * (cut.profile.front().y < 0.7f ? 1.f : 0.f);
    vertex.glow = 0.3f;
    vertex.uv = {1.5f - vertex.uv.x * 2, vertex.position.y * 1.4f};
  });
  Hang(skirt);
  Hang(Piping([&](float t) { return point(t, 0); }, columns, cut.piping));
  if (cut.closed) {
    const Vec3 middle = kUp * (cut.profile.back().y + 0.04f);
    // A shallow cone from the axis to the hem, with the skirt's own columns so that the two rims
    // coincide.
    Shape petticoat = Surface(columns, 1, [&](float u, float v) { return Lerp(middle, point(u, 0), v); });
    Hang(Dye(petticoat, cut.cloth).Each([](Vertex& vertex) { vertex.occlusion = 0.2f + 0.5f * vertex.uv.y; }));
  }
  return *this;
}

}  // namespace vow
