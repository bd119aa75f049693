#include "content/ceremony/special/ScratchCard.h"

#include "content/kit/effects/Effects.h"
#include "content/kit/painting/Painter.h"
#include "content/kit/widgets/Widgets.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiTweens.h"

namespace vow {
namespace {

// The card's canvas is in millimetres.
constexpr float kMillimetre = 0.001f;
constexpr Vec2 kCardSize{1080, 900};
constexpr Vec2 kFoilSize{940, 580};
constexpr Vec2 kFoilCentre{0, -90};
constexpr float kTexelSize = 2.5f;
constexpr float kFingerRadius = 46;
/// A cell is no smaller than half the finger, or the foil could be gone before enough points are.
constexpr int kPointColumns = 10, kPointRows = 8;

Bitmap PaintFoil() {
  const Vec2 half = kFoilSize / 2.f;
  const glm::ivec2 size(kFoilSize / kTexelSize);
  Painter painter(size.x, size.y, {-half, half});
  painter.Shade(Blot::Box({}, half, 36), [](Vec2 at) {
    return Lerp(Color(0xA9A6C8), Color(0xE2E2F2), 0.5f + 0.5f * std::sin((at.x + at.y) * 0.011f));
  });
  for (int row = -2; row <= 2; ++row) {
    for (int column = -4 + (row & 1); column <= 4; column += 2) {
      painter.Fill(Blot::Star({100 * column, 108 * row}, 36), kWhite.WithAlpha(0.6f));
    }
  }
  return painter.ToBitmap();
}

Object& AddPoints(Object& card) {
  Object& points = card.AddChild("hidden points");
  points.Hide();
  const Vec2 cell = kFoilSize / Vec2(kPointColumns, kPointRows);
  for (int row = 0; row < kPointRows; ++row) {
    for (int column = 0; column < kPointColumns; ++column) {
      const Vec2 centre = kFoilCentre - kFoilSize / 2.f + (Vec2(column, row) + 0.5f) * cell;
      Object& point = points.AddChild("point", Vec3(centre, -2) * kMillimetre);
      point.tag = "Trigger";
      AddSurfaceCollider(point, cell * kMillimetre).AsTrigger();
    }
  }
  return points;
}

class Stamp : public Component {
 private:
  void OnEnable() override {
    Object& stamp = GetObject();
    stamp.Parent()->Get<ScratchCard>().Rub(stamp.Position(), Pointer().down);
    stamp.Destroy();
  }
};

}  // namespace

void ScratchCard::Rub(Vec3 point, bool newStroke) {
  constexpr float kRadius = kFingerRadius / kTexelSize;
  const Vec2 to = (Vec2(GetObject().ToLocal(point)) / kMillimetre - kFoilCentre + kFoilSize / 2.f) / kTexelSize;
  const Vec2 from = newStroke ? to : last_.value_or(to);
  last_ = to;

  const TexelRect area{glm::max(glm::ivec2(glm::min(from, to) - kRadius), 0),
                       glm::min(glm::ivec2(glm::max(from, to) + kRadius) + 1, silver.Texels().size)};
  if (area.Empty()) return;
  Bitmap& bitmap = silver.Edit(area);
  const Vec2 stroke = to - from;
  const float squaredLength = std::max(glm::dot(stroke, stroke), 1.f);
  for (int y = area.min.y; y < area.max.y; ++y) {
    for (int x = area.min.x; x < area.max.x; ++x) {
      Texel& texel = bitmap.At(x, y);
      if (texel.a == 0) continue;
      const Vec2 offset = Vec2(x, y) - from;
      const float distance = glm::distance(offset, stroke * Clamp01(glm::dot(offset, stroke) / squaredLength));
      const float left = distance - kRadius + 1;
      if (left < 1) texel = left > 0 ? ToTexel(ToColor(texel).WithAlpha(left * ToColor(texel).a)) : Texel{};
    }
  }
}

void ScratchCard::Reveal() {
  tween::Fade(*foil, 0, 0.4f);
  AddEffect(GetObject(), effect::SparkleBurst(), {0, 0, -0.1f});
}

ScratchCard& AddScratchCard(Object& parent, const std::string& title, const std::string& symbol, const Hue& hue) {
  Object& root = parent.AddChild(title);
  root.tag = "Card";
  AddSurfaceCollider(root, kCardSize * kMillimetre);

  Object& face = AddWorldCanvas(root, "face", kCardSize, kCardSize.x * kMillimetre);
  AddImage(face, "edge", style::Flat(kWhite, 70));
  AddImage(face, "paper", style::Gradient(hue.top, hue.bottom, 56), Filling(Vec2(16)));
  AddTitle(face, title, AtTop(0, 130, {680, 170}), 116, hue);
  for (const float side : {-1.f, 1.f}) AddImage(face, "symbol", Emoji{symbol}, AtTop(side * 420, 130, Vec2(150)));

  const Place window = AtCentre(kFoilCentre.x, kFoilCentre.y, kFoilSize);
  Object& prize = AddImage(face, "prize", style::Gradient(0xFFFBE8, 0xFFE9A8, 40), window).GetObject();
  for (const float column : {-1.f, 0.f, 1.f}) {
    AddImage(prize, "symbol", Emoji{symbol}, AtCentre(column * 280, 115, Vec2(230)));
  }
  AddTitle(prize, "1,000,000", AtCentre(0, -145, {860, 210}), 160, hue::kPurple);

  auto& card = root.Add<ScratchCard>();
  card.silver = Texture(PaintFoil());
  card.foil = AddImage(face, "foil", card.silver, window);
  card.points = AddPoints(root);
  return card;
}

Object& AddScratchStamp(Object& card) {
  Object& stamp = card.AddChild("scratch stamp");
  stamp.Add<Stamp>();
  return stamp;
}

}  // namespace vow
