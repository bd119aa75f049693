/*
 * Models furniture, doors, windows and drapery from boxes, lathed profiles, tubes and computed
 * sheets. Parts that share a colour are joined first and painted together, and parts with another
 * colour are painted on their own and added afterwards, so the order of a chain decides what keeps
 * its colour. Cloth is a function of two fractions, whose folds also set the shading where a sheet
 * needs it.
 */
#include "content/props/Furniture.h"

#include "content/kit/modelling/Modelling.h"

namespace vow::props {

using namespace palette;

Shape Chair(Color frame, Color cushion) {
  // The arch is a closed outline, so its rim also runs along the floor; dropping the faces below
  // 0.05 leaves two uprights joined at the top.
  const Shape back = Rim(ArchOutline(0.46f, 1.01f, 8), 0.028f, 5).Remove([](Vec3 centre) { return centre.y < 0.05f; });
  return Cone({0.2f, 0, -0.22f}, {0.2f, 0.35f, -0.22f}, 0.02f, 0.028f, 6)
      .Mirror()
      .Add(back, {0, 0, 0.19f})
      .Paint(frame, 0.3f)
      .Add(RoundedBox({0, kSeatHeight - 0.045f, -0.04f}, {0.48f, 0.09f, 0.46f}, 0.04f, 1).Paint(cushion))
      .Add(Ball({0, 0.75f, 0.19f}, {0.215f, 0.245f, 0.045f}, 10).Paint(cushion));
}

Shape Table(Vec2 size, Color wood) {
  const Shape leg = Lathe({{0.025f, 0}, {0.045f, 0.4f}, {0.03f, 0.48f}, {0.05f, 0.58f}}, 8, 2)
                        .Move({size.x / 2 - 0.12f, 0, size.y / 2 - 0.12f});
  // Mirroring gives two legs at one long side and the half turn gives the other two. Quarter turns
  // would misplace them on a table that isn't square.
  return Shape(leg)
      .Mirror()
      .RepeatAround(2)
      .Add(Box({0, 0.6f, 0}, {size.x - 0.14f, 0.1f, size.y - 0.14f}))
      .Paint(Shade(wood, 0.85f))
      .Add(RoundedBox({0, kTableHeight - 0.03f, 0}, {size.x, 0.06f, size.y}, 0.025f).Paint(wood, 0.3f));
}

Shape DiningTable(float radius, Color cloth) {
  // At v = 1 the cloth meets the edge of the table top; at the hem it stands 0.015 to 0.065
  // further out. Ten folds over 40 segments leave four points to a fold, enough to catch each
  // crest and hollow.
  const auto skirt = [&](float u, float v) {
    return Around(u, radius + (1 - v) * (0.04f + 0.025f * std::cos(u * kTau * 10)), Lerp(0.3f, kTableHeight, v));
  };
  return Lathe({{0.28f, 0}, {0.06f, 0.08f}, {0.05f, 0.5f}}, 12, 2)
      .Paint(kDarkWood, 0.3f)
      .Add(Surface(40, 2, skirt).Add(Disc({0, kTableHeight, 0}, radius + 0.002f, 40)).Paint(cloth));
}

Shape Bench(Color wood) {
  const Shape slat = RoundedBox({}, {1.5f, 0.04f, 0.13f}, 0.015f, 1).Paint(wood, 0.2f);
  // One iron end is built at x = 0, moved out and mirrored. The back slats climb 0.145 for each
  // 0.032 they go back, about 12 degrees, which agrees with their turn of -78 and with the slope
  // of the upright.
  return Tube({{0, 0, -0.22f}, {0, 0.45f, -0.22f}, {0, 0.6f, -0.12f}, {0, 0.6f, 0.25f}}, 0.026f, 9, 6)
      .Add(Tube({{0, 0, 0.27f}, {0, 0.4f, 0.22f}, {0, 0.88f, 0.32f}}, 0.026f, 4, 6))
      .Add(Box({0, 0.355f, 0}, {0.04f, 0.04f, 0.44f}))
      .Paint(kIron, 0.5f)
      .Move({0.66f, 0, 0})
      .Mirror()
      .Add(Shape(slat).Move({0, kSeatHeight - 0.02f, -0.16f}).Repeat(3, {0, 0, 0.15f}))
      .Add(Shape(slat).Turn({-78, 0, 0}).Move({0, 0.55f, 0.2f}).Repeat(3, {0, 0.145f, 0.032f}));
}

Shape LampPost(Color iron) {
  const Shape post = SharpLathe({{0.17f, 0},
                                 {0.15f, 0.1f},
                                 {0.09f, 0.16f},
                                 {0.07f, 0.7f},
                                 {0.04f, 0.76f},
                                 {0.035f, 2.3f},
                                 {0.12f, 2.4f},
                                 {0, 2.4f}},
                                10);
  return Shape(post)
      .Add(Cone({0, 2.75f, 0}, {0, 2.95f, 0}, 0.25f, 0.02f, 6))
      .Add(Ball({0, 2.97f, 0}, 0.045f, 6))
      .Paint(iron, 0.5f)
      .Add(Cone({0, 2.4f, 0}, {0, 2.75f, 0}, 0.1f, 0.18f, 6)
               .Gradient({0, 2.4f, 0}, 0xFFF8C8, {0, 2.75f, 0}, kGold)
               .Glow(1));
}

Shape Door(Color paint) {
  Shape panels = RoundedBox({0.29f, 0.52f, 0}, {0.3f, 0.66f, 0.09f}, 0.02f, 1);
  // Repeat acts on both panels, which makes four, centred at x = 0.29 and 0.71, evenly about the
  // middle of the door. They are thicker than the slab and so show on both faces.
  panels.Add(RoundedBox({0.29f, 1.5f, 0}, {0.3f, 0.86f, 0.09f}, 0.02f, 1)).Repeat(2, {0.42f, 0, 0});
  return Box({0.5f, 1.05f, 0}, {1, 2.1f, 0.06f})
      .Paint(paint, 0.2f)
      .Add(panels.Paint(Shade(paint, 1.2f), 0.2f))
      .Add(Ball({0.9f, 0.96f, -0.07f}, 0.045f, 8).Repeat(2, {0, 0, 0.14f}).Paint(kGold, 1));
}

Shape DoorFrame(Color paint) {
  return RoundedBox({-0.05f, 1.06f, 0}, {0.1f, 2.12f, 0.14f}, 0.02f, 1)
      .Repeat(2, {1.1f, 0, 0})
      .Add(RoundedBox({0.5f, 2.16f, 0}, {1.3f, 0.13f, 0.18f}, 0.025f, 1))
      .Paint(paint);
}

Shape PaintedCloud(Color color) {
  const Shape wing = Fill(EllipseOutline({0.5f, 0.34f}, 12)).Move({0.5f, -0.08f, 0}).Mirror();
  return Fill(EllipseOutline({0.55f, 0.52f}, 14)).Move({0, 0.14f, 0}).Add(wing).Paint(color).Glow(1);
}

Shape Window(Vec2 size, const View& view) {
  const Outline opening = ArchOutline(size.x, size.y);
  const float spring = size.y - size.x / 2;
  Shape scenery = Fill(opening).Move({0, 0, -0.01f}).Gradient({}, view.horizon, {0, size.y, 0}, view.sky);
  const Shape hedge = Fill(ArchOutline(0.44f, 0.3f, 6)).Scale({size.x, 1, 1});
  // Nearer layers have a lower z, because the window faces -z, and the small steps keep them from
  // sharing a plane. The side hedges span 0.06 to 0.5 of the width from the middle, so they end
  // just at the opening.
  scenery.Add(Shape(hedge).Move({0.28f * size.x, 0, -0.018f}).Mirror().Paint(view.land));
  scenery.Add(Shape(hedge).Paint(Shade(view.land, 1.25f)), {0, 0, -0.014f}, {}, 1.3f);
  scenery.Add(PaintedCloud(view.clouds), {-0.12f * size.x, 0.82f * spring, -0.014f}, {}, 0.27f * size.x);
  Shape frame = Rim(opening, 0.06f);
  frame.Add(Box({0, size.y / 2, -0.03f}, {0.04f, size.y, 0.03f}));
  frame.Add(Box({0, spring / 2, -0.03f}, {size.x, 0.04f, 0.03f}).Repeat(2, {0, spring / 2, 0}));
  frame.Add(RoundedBox({0, 0, -0.04f}, {size.x + 0.28f, 0.1f, 0.2f}, 0.03f, 1));
  return scenery.Glow(1).Add(frame.Glow(0.7f));
}

Shape Curtain(float height, Color cloth) {
  constexpr float kTie = 0.25f;
  const auto folds = [](float u) { return std::cos(u * kTau * 3); };
  const auto sheet = [&](float u, float v) {
    // Both branches give 0.14 at the tie, so the sheet has no step there. Above it the power makes
    // the cloth spread fast at first: at v = 0.625, halfway up, the width is already about 0.44 of
    // the final 0.6.
    const float width =
        v > kTie ? Lerp(0.14f, 0.6f, std::pow((v - kTie) / (1 - kTie), 0.6f)) : Lerp(0.28f, 0.14f, v / kTie);
    return Vec3(u * width, v * height, 0.035f * folds(u) - 0.12f);
  };
  // Flip turns the sheet towards -z. The occlusion follows the same cosine as the depth: where the
  // cloth lies furthest back it is 0.64, and on the crests nearest the viewer 1.
  return Surface(12, 8, sheet)
      .Flip()
      .Paint(cloth, 0.1f)
      .Glow(0.4f)
      .Each([&](Vertex& vertex) { vertex.occlusion = 0.82f - 0.18f * folds(vertex.uv.x); })
      .Add(RoundedBox({0.07f, height * kTie, -0.11f}, {0.18f, 0.06f, 0.13f}, 0.028f, 1).Paint(kGold, 0.6f));
}

Shape Swag(float width, float drop, Color cloth) {
  const auto folds = [](float v) { return std::cos(v * kTau * 3); };
  const auto sheet = [&](float u, float v) {
    // Zero at both ends and 1 in the middle, so the cloth hangs 0.42 of the drop at the sides and
    // the whole drop at the centre, and the folds flatten out towards the sides.
    const float sag = std::sin(u * kPi);
    return Vec3((0.5f - u) * width, (v - 1) * drop * (0.42f + 0.58f * sag), -0.04f * drop * folds(v) * sag);
  };
  return Surface(Segments(8), 6, sheet).Paint(cloth).Glow(0.5f).Each([&](Vertex& vertex) {
    vertex.occlusion = 0.86f + 0.14f * folds(vertex.uv.y);
  });
}

}  // namespace vow::props
