#include "content/sets/parlour/TattooArm.h"

#include <numbers>

#include "content/kit/modelling/Modelling.h"
#include "content/kit/painting/Blot.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PaintSurface.h"

namespace vow {
namespace {

// The upper arm's picture: around it, and along it. About a millimetre a texel.
constexpr glm::ivec2 kTexels{384, 288};
constexpr float kFoamLift = 0.003f;

constexpr Color kNavy = 0x1E2A66, kRed = 0xD8283C, kTeal = 0x2FB0A0;

/// Thickest at the biceps, a little past the middle.
float RadiusAt(float along) {
  const float t = along / TattooArm::kLength;
  return 0.052f + 0.014f * std::sin(std::numbers::pi_v<float> * std::pow(t, 0.8f));
}

/// On the arm's surface, `lift` out from it, for `uv`: u goes round from the back, so that the middle faces -z.
Vec3 PointAt(float u, float v, float lift) {
  const float along = v * TattooArm::kLength;
  const float angle = (u - 0.5f) * 2 * std::numbers::pi_v<float>;
  const float radius = RadiusAt(along) + lift;
  return {along, radius * std::sin(angle), -radius * std::cos(angle)};
}

/// Where on the front a texel lies, in metres: across the arm from its middle, and up round it.
Vec2 FrontPlace(glm::ivec2 texel) {
  const Vec2 uv = (Vec2(texel) + 0.5f) / Vec2(kTexels);
  const float along = uv.y * TattooArm::kLength;
  return {along - TattooArm::kLength / 2, (uv.x - 0.5f) * 2 * std::numbers::pi_v<float> * RadiusAt(along)};
}

constexpr float kLetterHeight = 0.016f, kLetterWidth = 0.012f, kStroke = 0.0017f;

/// A letter of her name as strokes, in a box of the letter's size about the origin.
std::vector<std::vector<Vec2>> Letter(char letter) {
  const float w = kLetterWidth / 2, h = kLetterHeight / 2;
  switch (letter) {
    case 'T':
      return {{{-w, h}, {w, h}}, {{0, h}, {0, -h}}};
    case 'R':
      return {{{-w, -h}, {-w, h}, {w * 0.5f, h}, {w, h * 0.5f}, {w * 0.5f, 0}, {-w, 0}}, {{0, 0}, {w, -h}}};
    case 'A':
      return {{{-w, -h}, {0, h}, {w, -h}}, {{-w * 0.5f, -h * 0.2f}, {w * 0.5f, -h * 0.2f}}};
    case 'C':
      return {{{w, h}, {-w * 0.4f, h}, {-w, h * 0.45f}, {-w, -h * 0.45f}, {-w * 0.4f, -h}, {w, -h}}};
    default:
      return {{{-w, h}, {0, 0}, {w, h}}, {{0, 0}, {0, -h}}};  // Y
  }
}

Blot Name(const std::string& name, Vec2 centre) {
  constexpr float kPitch = 0.0215f;
  Blot all = Blot::Disc({1, 1}, 0);  // Nothing, so that each letter can be added.
  for (int i = 0; i < int(name.size()); ++i) {
    const Vec2 at = centre + Vec2((float(i) - float(name.size() - 1) / 2) * kPitch, 0);
    for (const std::vector<Vec2>& stroke : Letter(name[i])) {
      std::vector<Vec3> points;
      for (const Vec2& point : stroke) points.emplace_back(at + point, kStroke);
      all = all.With(Blot::Line(points));
    }
  }
  return all;
}

/// A heart with her name on a ribbon across it: nothing in between, so that each texel is skin or ink.
Bitmap Tattoo(Color skin, std::vector<bool>& ink) {
  const Blot heart = Blot::Heart({0, 0.012f}, 0.038f);
  const Blot heartLine = heart.Outline(0.0022f);
  const Blot ribbon = Blot::Box({0, -0.014f}, {0.064f, 0.0125f}, 0.002f);
  const Blot ribbonLine = ribbon.Outline(0.0018f);
  const Blot name = Name("TRACY", {0, -0.014f});
  Bitmap picture(kTexels);
  ink.assign(std::size_t(kTexels.x) * kTexels.y, false);
  for (int y = 0; y < kTexels.y; ++y) {
    for (int x = 0; x < kTexels.x; ++x) {
      const Vec2 at = FrontPlace({x, y});
      Color color = skin;
      if (heart.distance(at) < 0) color = kRed;
      if (heartLine.distance(at) < 0) color = kNavy;
      if (ribbon.distance(at) < 0) color = name.distance(at) < 0 ? kNavy : kTeal;
      if (ribbonLine.distance(at) < 0) color = kNavy;
      picture.At(x, y) = ToTexel(color);
      ink[std::size_t(y) * kTexels.x + x] = color != skin;
    }
  }
  return picture;
}

Mesh UpperArm(float lift) {
  Shape shape = Surface(48, 24, [lift](float u, float v) { return PointAt(u, v, lift); });
  return Mesh(std::move(shape));
}

Shape Sleeve(Color shirt) {
  Shape sleeve = Cylinder({-0.08f, 0, 0}, {0.03f, 0, 0}, 0.078f, 20).Paint(shirt, 0.2f);
  return sleeve.Add(Torus(0.076f, 0.008f, 24, 6).Turn({0, 0, 90}).Move({0.03f, 0, 0}).Paint(shirt, 0.2f));
}

/// The elbow, and the forearm raised to a fist, as a man shows off his arm.
Shape Forearm(Color skin) {
  const float elbow = TattooArm::kLength;
  Shape arm = Ball({elbow - 0.004f, 0, 0}, 0.052f, 16);
  arm.Add(Capsule({elbow, 0, 0}, {elbow - 0.02f, 0.24f, -0.01f}, 0.05f, 0.043f, 16))
      .Add(Ball({elbow - 0.025f, 0.29f, -0.012f}, {0.052f, 0.06f, 0.048f}, 16));
  return arm.Paint(skin, 0.15f);
}

}  // namespace

ChangeCounter::Watch TattooArm::InkOnly() const {
  return [ink = ink](Texel, glm::ivec2 at) { return (*ink)[std::size_t(at.y) * kTexels.x + at.x]; };
}

PaintSurface::Paint TattooArm::InkFading(float share) const {
  return [bare = ToTexel(skinColor), share](Texel now, Texel start, float brushed) {
    if (start == bare) return now;
    const Texel faded = ToTexel(Lerp(ToColor(start), ToColor(bare), share));
    return PaintToward(now, faded, brushed);
  };
}

TattooArm AddTattooArm(Object& parent, Vec3 position, const Person& who, Color shirt) {
  const Color skin = who.skin;
  Object& root = parent.AddChild("tattooed arm", position);
  AddModel(root, who.name + "'s sleeve", [shirt] { return Sleeve(shirt); });
  AddModel(root, who.name + "'s forearm", [skin] { return Forearm(skin); });

  auto ink = std::make_shared<std::vector<bool>>();
  Object& upper = root.AddChild("upper arm");
  upper.Add<MeshRenderer>(UpperArm(0), std::vector<Material>{{.gloss = 0.15f}});
  PaintSurface& skinSurface = AddPaintSurface(upper, Tattoo(skin, *ink));

  Object& lather = root.AddChild("foam layer");
  auto& foamRenderer = lather.Add<MeshRenderer>(UpperArm(kFoamLift),
                                                std::vector<Material>{{.gloss = 0.4f, .blend = Blend::Transparent}});
  foamRenderer.castsShadow = false;
  PaintSurface& foamSurface = AddPaintSurface(lather, Bitmap(kTexels, kClear));

  Vec2 low{1}, high{-1};
  for (int y = 0; y < kTexels.y; ++y) {
    for (int x = 0; x < kTexels.x; ++x) {
      if (!(*ink)[std::size_t(y) * kTexels.x + x]) continue;
      low = glm::min(low, FrontPlace({x, y}));
      high = glm::max(high, FrontPlace({x, y}));
    }
  }
  const auto world = [&](Vec2 front) {
    const float along = front.x + TattooArm::kLength / 2;
    return root.ToWorld({along, front.y, -RadiusAt(along)});
  };
  return {root, skinSurface, foamSurface, std::move(ink), skin, world(low), world(high)};
}

}  // namespace vow
