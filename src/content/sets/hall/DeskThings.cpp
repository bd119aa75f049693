/*
 * Models the small things on the hall's desk and sets them out under one object at the desk top's
 * middle. AddDeskThings returns handles to the parts that are moved or changed later, such as the
 * file with its resting and raised poses, and the pen, which starts hidden. Flat things are
 * modelled upright, facing -z, and are tilted or laid down when placed, so for them "in front"
 * means a smaller z. Several shapes repeat numbers from one another, as noted where it matters.
 */
#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"
#include "content/sets/hall/HallParts.h"

namespace vow::hall {

using namespace palette;
using namespace props;

namespace {

constexpr float kPageHeight = 0.022f;
constexpr float kStandPitch = 62;  // Upright enough to read when the file is lifted without being turned.
constexpr Color kInk = 0x2A2466;

Shape OpenNotebook() {
  const Vec2 size = HallDesk::kPagesSize;
  // Rises steeply out of the spine and then droops to the outer edge: about 0.012 at u = 0, nearly
  // 0.022 near u = 0.14 and 0.0176 at u = 1. It stays below kPageHeight, on which the "pages"
  // object relies.
  const auto height = [](float u) { return kPageHeight * (0.3f + 0.7f * SmoothStep(-0.1f, 0.14f, u) - 0.2f * u * u); };
  const auto page = [&](float u, float v) {
    const float along = u * std::abs(u);  // Close steps where the page curls into the spine.
    return Vec3(along * size.x / 2, (v - 0.5f) * size.y, -height(along));
  };
  // A skirt along the page's lower edge: at v = 1 it follows the curled edge, and at v = 0 it lies
  // flat on z = 0, 0.004 further out.
  const auto edge = [&](float u, float v) { return page(u, 0) * Vec3(1, 1, v) - Vec3(0, 0.004f * (1 - v), 0); };
  // The right-hand page is finished first, shaded towards the spine, and Mirror makes the left
  // one. Cover and ribbon come after Flip and Mirror because they are already whole and face the
  // right way.
  return Surface(8, 1, page)
      .Paint(0xFFFBF0)
      .Glow(0.7f)
      .Each([](Vertex& vertex) { vertex.occlusion = Lerp(0.55f, 1.f, SmoothStep(0, 0.4f, vertex.uv.x)); })
      .Add(Surface(8, 1, edge).Paint(0xEBD5B5))
      .Flip()
      .Mirror()
      .Add(Extrude(RoundedOutline(size + 0.036f, 0.016f), 0.014f, 0.004f).Paint(0xB02A55, 0.3f), {0, 0, 0.006f})
      .Add(Fill({{0, 0}, {0, -0.04f}, {0.012f, -0.03f}, {0.024f, -0.04f}, {0.024f, 0}}).Paint(kGold),
           {0.02f, -size.y / 2, -0.004f});
}

Shape BookStand() {
  const Outline rest = RoundedOutline({0.42f, 0.26f}, 0.05f);
  // The rest is decorated while flat, then tilted about its middle and lifted. The legs are added
  // last, or they would tilt with it.
  return Extrude(rest, 0.012f)
      .Paint(0xE2A870, 0.3f)
      .Add(Rim(rest, 0.008f)
               .Add(Rim(EllipseOutline(Vec2(0.05f)), 0.007f).Move({0.034f, 0, -0.005f}).Mirror())
               .Paint(kGold, 1))
      .Turn({kStandPitch, 0, 0})
      .Move({0, 0.074f, 0.014f})
      .Add(Cylinder({0.15f, 0, 0.13f}, {0.15f, 0.118f, 0.11f}, 0.01f, 6).Mirror().Paint(kGold, 1));
}

Shape CertificateFrame() {
  const Vec2 size = HallDesk::kBoardSize;
  const Shape sprig = Leaf(kNewLeaf)
                          .Scale({0.05f, 0.07f, 0.01f})
                          .Turn({0, 0, -88})
                          .Move({0.04f, 0, 0})
                          .Repeat(2, {0.06f, 0, 0})
                          .Mirror();
  // Depths are relative to the board's plane at z = 0: the backing lies behind it, the signature
  // line and the heart in front. The board is placed 0.014 above the desk, which leaves room for
  // the backing.
  return Extrude(RoundedOutline(size + Vec2(0.06f, 0.11f), 0.025f), 0.006f)
      .Move({0, 0.025f, 0.005f})
      .Paint(0xFFEBD8)
      .Add(Rim(RoundedOutline(size + 0.004f, 0.006f), 0.004f, 4).Paint(kGold, 0.6f))
      .Add(Shape(sprig).Add(Heart().Scale({0.026f, 0.026f, 0.01f})), {0, size.y / 2 + 0.042f, -0.003f})
      .Add(Panel({0, -0.3f * size.y, -0.001f}, {0.8f * size.x, 0.003f}).Paint(0xD9BFA8));
}

Shape Stamp() {
  return Lathe({{0.06f, 0},
                {0.062f, 0.025f},
                {0.025f, 0.04f},
                {0.018f, 0.08f},
                {0.04f, 0.125f},
                {0.032f, 0.16f},
                {0, 0.17f}},
               16, 2)
      .Paint(0xE8455F, 0.8f)
      .Add(Torus(0.057f, 0.012f, 16, 5).Paint(kGold, 1), {0, 0.012f, 0})
      .Add(BlobShadow({0.11f, 0.11f}), {0.015f, -0.01f, 0});
}

Shape Quill() {
  const auto vane = [](float u, float v) {
    const float side =
        (1 - 2 * u) * std::pow(std::sin(v * kPi * 0.98f + 0.02f), 0.6f) * 0.034f * (1 - 0.16f * glm::fract(v * 5));
    return Vec3(side + 0.045f * v * v + 0.01f * v, 0.11f + v * 0.19f + std::abs(side) * 0.6f, std::abs(side) * 0.5f);
  };
  return Lathe({{0.05f, 0}, {0.055f, 0.04f}, {0.028f, 0.065f}, {0.03f, 0.082f}, {0, 0.08f}}, 14, 2)
      .Paint(0x4A3C8C, 1)
      .Add(Torus(0.028f, 0.008f, 12, 5).Paint(kGold, 1), {0, 0.08f, 0})
      .Add(Surface(2, 19, vane).Gradient({0, 0.11f, 0}, kWhite, {0, 0.3f, 0}, kLilac).Glow(0.5f).TwoSided())
      .Add(Tube({{-0.003f, 0.07f, 0}, {0, 0.11f, -0.002f}, {0.016f, 0.205f, -0.002f}, {0.04f, 0.268f, -0.002f}},
                0.0025f, 6, 4)
               .Paint(kGold))
      .Add(BlobShadow({0.1f, 0.1f}), {0.015f, -0.01f, 0});
}

/// What lies round the certificate: the rings on their cushion, two posies and fallen petals.
Shape Keepsakes() {
  const Shape band = Torus(0.021f, 0.0055f, 14, 5).Paint(kGold, 1).Glow(0.4f);
  Shape things = RoundedBox({0, 0.018f, 0}, {0.17f, 0.036f, 0.11f}, 0.018f)
                     .Paint(kBlush)
                     .Add(Ball({0.082f, 0.016f, 0.052f}, 0.012f, 6).Mirror().RepeatAround(2).Paint(kGold, 1))
                     .Add(Shape(band).Turn({0, 0, 8}).Move({0.016f, 0.042f, 0}).Mirror())
                     .Add(Gem().Scale(0.012f), {-0.02f, 0.052f, 0.02f})
                     .Turn({0, 7, 0})
                     .Move({0, 0.004f, 0.085f});
  // Added after the cushion has been turned and moved, so these positions are measured from the
  // desk's middle.
  things.Add(Posy(0.07f, 5).Move({0.31f, 0.02f, -0.56f}).Mirror());
  const Shape petal = Disc({}, 0.016f, 8).Scale({1, 1, 0.68f}).Paint(0xFFA9C6).Glow(0.6f);
  for (const Vec2& at : {Vec2(-0.19f, 0.05f),
                         {-0.14f, 0.12f},
                         {0.15f, 0.04f},
                         {0.2f, 0.13f},
                         {-0.18f, -0.52f},
                         {-0.06f, -0.56f},
                         {0.08f, -0.51f},
                         {0.17f, -0.58f},
                         {-0.35f, -0.33f},
                         {0.35f, -0.16f}}) {
    // The yaw comes from x to vary the petals: 0.15 gives 135 degrees.
    things.Add(petal, {at.x, 0.006f, at.y}, {0, 900 * at.x, 0});
  }
  return things;
}

/// Leans as if held in a right hand.
Shape Pen() {
  // Built upright with the writing point at the origin and tilted about it, so placing the object
  // places the point.
  return Capsule({0, 0.055f, 0}, {0, 0.21f, 0}, 0.011f, 0.013f)
      .Paint(kRose, 1)
      .Add(Cone({0, 0.052f, 0}, {0, 0.012f, 0}, 0.012f, 0.004f, 8)
               .Add(Cylinder({0, 0.15f, 0}, {0, 0.162f, 0}, 0.014f, 10))
               .Paint(kGold, 1))
      .Aim({0.6f, 0.7f, -0.45f});
}

}  // namespace

HallDesk AddDeskThings(Object& parent, const Object& cameraPose) {
  Object& top = parent.AddChild("desk things", kDeskTop);
  HallDesk desk;
  desk.stamp = AddModel(top, "stamp", Stamp, {-0.315f, 0, 0.08f});
  desk.quill = AddModel(top, "quill", Quill, {0.325f, 0, 0.08f});
  AddScenery(top, "desk keepsakes", Keepsakes);

  AddModel(top, "book stand", BookStand, {0, 0, 0.3f});
  desk.fileRest = top.AddChild("file at rest", {0, 0.1f, 0.3f}, {kStandPitch, 0, 0});
  // Takes a point given in the camera pose's own axes, 1.66 along its z and 0.338 below, into the
  // desk's. This happens once, so `cameraPose` must already have its final place; the file does
  // not follow it afterwards.
  desk.fileRaised = top.AddChild("file raised", top.ToLocal(cameraPose.ToWorld({0, -0.338f, 1.66f})), {22, 0, 0});
  desk.file = AddScenery(top, "couple file", OpenNotebook);
  desk.file->PlaceAt(*desk.fileRest);
  // Just above the highest point of the pages, so that what is laid there is not cut by their
  // curve.
  desk.filePages = desk.file->AddChild("pages", {0, 0, -kPageHeight - 0.002f});

  const Vec3 boardCentre(0, 0.014f, -0.27f);
  // The quarter turn lays the board down with its -z face up and its top edge towards +z.
  desk.board = AddScenery(top, "signature board", [] { return Panel({}, HallDesk::kBoardSize).Glow(1); }, boardCentre,
                          {90, 0, 0});
  AddScenery(*desk.board, "certificate frame", CertificateFrame);
  desk.pen = AddModel(top, "pen", Pen, boardCentre + Vec3(0.12f, 0, -0.06f));
  // Continues the nib along the pen's Aim direction: 0.015 times (0.6, 0.7, -0.45) is this cone's
  // base. It is a model of its own so that its ink colour can change without the pen's.
  desk.penTip = AddModel(*desk.pen, "pen tip", [] { return Cone({0.009f, 0.0105f, -0.007f}, {}, 0.0045f, 0, 6); });
  desk.penTip->Get<MeshRenderer>().materials = {{.color = kInk}};
  desk.pen->Hide();
  return desk;
}

}  // namespace vow::hall
