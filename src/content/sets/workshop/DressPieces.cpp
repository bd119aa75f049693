/*
 * Models a little dress lying on its back: x runs across it, z from hem to neck, and y is height
 * above the table. OnSkirt gives the skirt its form, and the cloth, the paper pattern and the
 * ruffles all take their points from it, so they line up by construction. DressPieces lists the
 * parts in sewing order, each with a centre, a trigger size and a function that builds its shape
 * later.
 */
#include "content/kit/modelling/Modelling.h"
#include "content/props/Keepsakes.h"
#include "content/props/Plants.h"
#include "content/sets/workshop/WorkshopShapes.h"

namespace vow::workshop {
namespace {

using namespace palette;

constexpr int kTiers = 3;
constexpr float kTierLength = 0.14f;
constexpr float kWaist = kTiers * kTierLength;

/// A point of the skirt: `across` is -1 to 1, and `z` runs from the hem to the waist.
Vec3 OnSkirt(float across, float z) {
  // Flare is 1 at the hem and 0 at the waist, giving half widths of 0.24 and 0.06; halfway up it
  // is 0.18, not the 0.15 of a straight side, so the skirt bells out. The clamp matters because
  // the top ruffle overshoots the waist, to z = 0.428.
  const float flare = std::max(1 - z / kWaist, 0.f);
  return {across * (0.06f + 0.18f * flare * (1.7f - 0.7f * flare)), 0, z + 0.04f * across * across * flare};
}

/// The whole dress in x and z, with `margin` to spare all round.
Outline Silhouette(float margin) {
  // Goes from near the middle of the hem, round the right side and up to the neck. The outline's y
  // holds the dress's z. A negative margin shrinks the shape, as the paper pattern does to stay
  // inside the cloth.
  Outline half;
  for (const float across : {0.2f, 0.6f}) half.emplace_back(OnSkirt(across, 0).x, OnSkirt(across, 0).z - margin);
  half.emplace_back(OnSkirt(1, 0).x + margin, OnSkirt(1, 0).z - margin);
  for (int step = 1; step <= 6; ++step) {
    const Vec3 side = OnSkirt(1, kWaist * float(step) / 6);
    half.emplace_back(side.x + margin, side.z);
  }
  half.insert(half.end(), {{0.075f + margin, 0.53f - margin},
                           {0.14f + margin, 0.54f - margin},
                           {0.13f + margin, 0.6f + margin},
                           {0.06f, 0.6f + margin},
                           {0.02f, 0.57f + margin}});
  Outline whole = half;
  // Walking back through the half with x negated carries on from neck to hem, so the whole is one
  // loop that does not cross itself.
  for (auto corner = half.rbegin(); corner != half.rend(); ++corner) whole.emplace_back(-corner->x, corner->y);
  return Soften(whole);
}

Shape Flat(const Outline& outline, float height) { return Fill(outline).Turn({90, 0, 0}).Move({0, height, 0}); }

/// Lays the print on from above, small to suit the little dress.
Shape& Printed(Shape& shape) {
  // The print depends on position alone, so it runs on unbroken from piece to piece. Call this
  // once the shape lies flat in x and z.
  return shape.Each([](Vertex& vertex) { vertex.uv = 2.6f * Vec2(vertex.position.x, vertex.position.z); });
}

/// A stretch of one tier, with its lace and its stitches.
Shape Ruffle(int tier, float left, float right) {
  const auto point = [=](float u, float v) {
    const float across = Lerp(right, left, u);
    // The hem's wave has a crest at both u = 0 and u = 1, so neighbours in a tier meet at the same
    // height. At v = 0 it lifts the hem 6 to 18 mm above the top of the tier below, which it
    // overlaps.
    const float lift = (1 - v) * (0.012f + 0.006f * std::cos(u * 2 * kTau)) + 0.014f * (1 - across * across);
    return OnSkirt(across, (float(tier) + v * 1.06f) * kTierLength) + (0.009f + lift) * kUp;
  };
  Shape ruffle = Surface(10, 3, point);
  // The slot is set before the lace and stitches are added, so they stay out of the fabric's
  // material.
  Printed(ruffle).Slot(1);
  for (const float u : {0.125f, 0.375f, 0.625f, 0.875f}) {
    ruffle.Add(Ball(point(u, 0), {0.015f, 0.007f, 0.018f}, 8))
        .Add(Cylinder(point(u - 0.08f, 0.2f), point(u + 0.08f, 0.2f), 0.0035f, 4).Paint(kGold).Glow(0.5f));
  }
  return ruffle;
}

Shape Sash() {
  return Capsule({-0.06f, 0.026f, kWaist}, {0.06f, 0.026f, kWaist}, 0.016f, 0.016f)
      .Paint(kGold, 0.6f)
      .Add(props::Bow(kGold), {0, 0.045f, kWaist}, {80, 0, 0}, 0.06f);
}

Shape Bodice() {
  Shape bodice = Extrude(Soften({{-0.06f, 0.41f},
                                 {0.06f, 0.41f},
                                 {0.065f, 0.46f},
                                 {0.095f, 0.6f},
                                 {0.04f, 0.6f},
                                 {0, 0.56f},
                                 {-0.04f, 0.6f},
                                 {-0.095f, 0.6f},
                                 {-0.065f, 0.46f}}),
                         0.024f, 0.008f);
  return Printed(bodice.Turn({90, 0, 0}).Move({0, 0.016f, 0})).Slot(1);
}

Shape Sleeve(float side) {
  Shape sleeve = Ball({0.105f, 0.018f, 0.57f}, {0.043f, 0.024f, 0.04f});
  Printed(sleeve).Slot(1);
  // Modelled on the right; a side of -1 mirrors it to the left.
  return sleeve.Add(Ball({0.102f, 0.02f, 0.53f}, 0.013f, 8).Repeat(3, {0.019f, 0, 0.008f})).Scale({side, 1, 1});
}

Shape Neckline() {
  return Ball({0.02f, 0.031f, 0.575f}, 0.009f, 8)
      .Repeat(4, {0.015f, 0, 0.007f})
      .Mirror()
      .Gloss(1)
      .Add(props::Rose(kWhite), {0, 0.032f, 0.565f}, {}, 0.022f);
}

}  // namespace

Shape CutCloth() {
  Shape cloth = Flat(Silhouette(0.03f), 0.003f);
  return Printed(cloth);
}

Shape PaperPattern() {
  Shape paper = Flat(Silhouette(-0.004f), 0.005f).Paint(0xFFF3DC);
  for (int tier = 0; tier < kTiers; ++tier) {
    for (int dash = -4; dash <= 4; ++dash) {
      const Vec3 place = OnSkirt(0.19f * float(dash), (float(tier) + 0.5f) * kTierLength);
      // Dashes shorten from 0.024 to 0.014 up the skirt, as the tiers narrow.
      paper.Add(Ground(place + 0.007f * kUp, {0.024f - 0.005f * float(tier), 0.007f}).Paint(0x8A63E8));
    }
  }
  return paper;
}

std::vector<DressPiece> DressPieces() {
  std::vector<DressPiece> pieces;
  for (int tier = 0; tier < kTiers; ++tier) {
    const int count = 5 - tier;
    const float width = 2 / float(count);
    for (int step = 0; step < count; ++step) {
      // The middle tier runs from right to left, so the needle goes to and fro and never crosses
      // the skirt between tiers. Tier 1 has four pieces of width 0.5, and its first spans 0.5 to
      // 1, just above where tier 0 ended.
      const float left = -1 + width * float(tier == 1 ? count - 1 - step : step);
      // The builder runs after this loop has moved on, so it must capture tier, left and width by
      // value.
      pieces.push_back({OnSkirt(left + width / 2, (float(tier) + 0.5f) * kTierLength), {0.04f, 0.1f, 0.1f}, [=] {
                          return Ruffle(tier, left, left + width);
                        }});
    }
  }
  // These five follow the 5 + 4 + 3 ruffles, making 17. The sash and bodice triggers are only 0.02
  // deep, leaving 0.05 between them, so that the needle meets them one after the other.
  pieces.insert(pieces.end(), {{{0, 0, 0.44f}, {0.16f, 0.1f, 0.02f}, Sash},
                               {{0, 0, 0.51f}, {0.16f, 0.1f, 0.02f}, Bodice},
                               {{-0.11f, 0, 0.6f}, {0.08f, 0.1f, 0.07f}, [] { return Sleeve(-1); }},
                               {{0, 0, 0.62f}, {0.03f, 0.1f, 0.09f}, Neckline},
                               {{0.11f, 0, 0.6f}, {0.08f, 0.1f, 0.1f}, [] { return Sleeve(1); }}});
  return pieces;
}

}  // namespace vow::workshop
