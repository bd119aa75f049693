/*
 * Wipes a foil away by clearing the texels of its picture along the path of the finger.
 * AddScratchCover sets up the surface with the component, the foil's image and a hidden grid of
 * trigger cells. Each stamp, once enabled, hands its position to the cover of its direct parent
 * and destroys itself, so it has to be a child of the object that carries the cover. Positions
 * come in world units, the area is in millimetres, and the rubbing is done in texels.
 */
#include "content/kit/widgets/ScratchCover.h"

#include "content/kit/effects/Effects.h"
#include "content/kit/painting/Painter.h"
#include "content/kit/widgets/Widgets.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiTweens.h"
#include "game/core/shapes/Names.h"

namespace vow {
namespace {

constexpr float kMillimetre = 0.001f;

Object& AddCells(Object& surface, const CoverArea& area) {
  Object& cells = surface.AddChild("cover cells");
  cells.Hide();
  const Vec2 cell = area.size / Vec2(area.columns, area.rows);
  for (int row = 0; row < area.rows; ++row) {
    for (int column = 0; column < area.columns; ++column) {
      // The half puts the point in the middle of its cell. In an area 400 wide with 10 columns,
      // centred on the surface, the first column is at -200 + 0.5 * 40 = -180.
      const Vec2 centre = area.centre - area.size / 2.f + (Vec2(column, row) + 0.5f) * cell;
      Object& point = cells.AddChild("cover cell", Vec3(centre, -2) * kMillimetre);
      point.tag = kCoverCellTag;
      AddSurfaceCollider(point, cell * kMillimetre).AsTrigger();
    }
  }
  return cells;
}

class Stamp : public Component {
 private:
  void OnEnable() override {
    Object& stamp = GetObject();
    // The position is read once, here, so it must be set before the stamp is enabled. A pointer
    // that has just gone down begins a new stroke.
    stamp.Parent()->Get<ScratchCover>().Rub(stamp.Position(), Pointer().down);
    stamp.Destroy();
  }
};

}  // namespace

void ScratchCover::Rub(Vec3 point, bool newStroke) {
  const float radius = area.fingerRadius / area.texelSize;
  // From metres to millimetres, then measured from the area's lowest corner, then to texels. The
  // middle of an area 400 wide comes to 200 / 2.5 = 80.
  const Vec2 to = (Vec2(GetObject().ToLocal(point)) / kMillimetre - area.centre + area.size / 2.f) / area.texelSize;
  const Vec2 from = newStroke ? to : last_.value_or(to);
  // Kept even when the point misses the foil, so a stroke that leaves it and returns joins up from
  // where the finger really was.
  last_ = to;

  // The box around the stroke, cut to the picture, with its max one past the last texel. Off the
  // foil it is empty, and the texture is left unedited.
  const TexelRect rect{glm::max(glm::ivec2(glm::min(from, to) - radius), 0),
                       glm::min(glm::ivec2(glm::max(from, to) + radius) + 1, silver.Texels().size)};
  if (rect.Empty()) return;
  Bitmap& bitmap = silver.Edit(rect);
  const Vec2 stroke = to - from;
  // At least 1, as a dab has no length and would divide by zero. The nearest point is then the dab
  // itself.
  const float squaredLength = std::max(glm::dot(stroke, stroke), 1.f);
  for (int y = rect.min.y; y < rect.max.y; ++y) {
    for (int x = rect.min.x; x < rect.max.x; ++x) {
      Texel& texel = bitmap.At(x, y);
      if (texel.a == 0) continue;
      const Vec2 offset = Vec2(x, y) - from;
      const float distance = glm::distance(offset, stroke * Clamp01(glm::dot(offset, stroke) / squaredLength));
      // Gives the hole a soft edge one texel wide. With the usual radius of 18.4 texels, a
      // distance of 17 clears the texel, 18 leaves 0.6 of its alpha, and 18.4 or more leaves it
      // alone.
      const float left = distance - radius + 1;
      if (left < 1) texel = left > 0 ? ToTexel(ToColor(texel).WithAlpha(left * ToColor(texel).a)) : Texel{};
    }
  }
}

void ScratchCover::Reveal() {
  // Only the image fades. The picture and the cells stay as the finger left them.
  tween::Fade(*foil, 0, 0.4f);
  AddEffect(GetObject(), effect::SparkleBurst(), Vec3(area.centre * kMillimetre, -0.1f));
}

Bitmap SilverFoil(const CoverArea& area) {
  const Vec2 half = area.size / 2.f;
  const glm::ivec2 size(area.size / area.texelSize);
  Painter painter(size.x, size.y, {-half, half});
  painter.Shade(Blot::Box({}, half, std::min(36.f, half.y / 5)), [](Vec2 at) {
    return Lerp(Color(0xA9A6C8), Color(0xE2E2F2), 0.5f + 0.5f * std::sin((at.x + at.y) * 0.011f));
  });
  const int columns = int(half.x / 100), rows = int(half.y / 108);
  for (int row = -rows; row <= rows; ++row) {
    // Odd rows start one column later, which staggers the stars. With 3 columns, even rows have
    // -3, -1, 1 and 3, and odd rows -2, 0 and 2. The `&` gives 1 for negative odd rows too, where
    // `%` would give -1.
    for (int column = -columns + (row & 1); column <= columns; column += 2) {
      painter.Fill(Blot::Star({100 * column, 108 * row}, 36), kWhite.WithAlpha(0.6f));
    }
  }
  return painter.ToBitmap();
}

ScratchCover& AddScratchCover(Object& surface, Object& face, const CoverArea& area, Bitmap foil) {
  auto& cover = surface.Add<ScratchCover>();
  cover.area = area;
  // Made before the image, which takes it as its picture. Rub later edits this texture.
  cover.silver = Texture(std::move(foil));
  cover.foil = AddImage(face, "foil", cover.silver, AtCentre(area.centre.x, area.centre.y, area.size));
  cover.cells = AddCells(surface, area);
  return cover;
}

Object& AddScratchStamp(Object& surface) {
  Object& stamp = surface.AddChild("scratch stamp");
  stamp.Add<Stamp>();
  return stamp;
}

}  // namespace vow
