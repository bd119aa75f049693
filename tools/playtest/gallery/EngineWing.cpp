#include "content/kit/figure/Figure.h"
#include "content/kit/modelling/Modelling.h"
#include "engine/physics/VisionCone.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PaintSurface.h"
#include "playtest/gallery/Gallery.h"

namespace vow {
namespace {

/// A guard on a tiled floor, with the sight that catches whoever walks into it.
void ShowSight(Object& stage) {
  AddScenery(stage, "gallery sight floor", [] { return Ground({0, 0, 2}, {9, 9}).Paint(Color(0x8A7FA8)); });
  const Person guard{.name = "Guard", .build = Build::Man};
  Object& watcher = *BuildFigure(stage, guard, {0, 0, -1}, 0).root;
  AddVisionCone(watcher, {.range = 4.5f, .angle = 70});
}

/// Skin with a tattoo of ink: a stroke of the laser (skin over ink), a spray, and a sponge (back to the start) over it.
void ShowPainting(Object& stage) {
  Object& arm = AddModel(stage, "gallery painted panel", [] { return Panel({0, 1, 0}, {1.6f, 1.6f}); });
  constexpr int kSide = 256;
  const Color skin{0xF2C6A8};
  Bitmap start({kSide, kSide}, skin);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 at = (Vec2(x, y) + 0.5f) / float(kSide) * 2.f - 1.f;
      const float heart = std::pow(at.x * at.x + at.y * at.y - 0.35f, 3.f) - at.x * at.x * at.y * at.y * at.y;
      if (heart < 0) start.At(x, y) = ToTexel(Color(0x2A3A8C));
    }
  }
  PaintSurface& surface = AddPaintSurface(arm, start);
  auto& brush = arm.Add<Brush>();
  brush.surface = surface;
  const auto stroke = [&](Vec3 from, Vec3 to) {
    for (float share = 0; share <= 1; share += 0.05f)
      brush.PaintAlong({Lerp(from, to, share) - 3.f * kForward, kForward});
    brush.EndStroke();
  };
  brush.radius = 14;
  brush.color = skin;
  stroke({-0.7f, 1.1f, 0}, {0.1f, 0.8f, 0});
  brush.color = Color(0xE04A8A);
  brush.strength = 0.5f;
  stroke({0.45f, 0.25f, 0}, {0.45f, 1.75f, 0});
  brush.mode = BrushMode::Restore;
  brush.strength = 1;
  brush.radius = 22;
  stroke({0.1f, 0.6f, 0}, {0.75f, 0.6f, 0});
}

const GalleryWing wing([](Gallery& gallery) {
  Sheet sheet{.name = "engine", .cell = {540, 720}, .columns = 2};
  sheet.exhibits.push_back({.label = "sight", .build = ShowSight, .target = {0, 0, 1.2f}, .height = 6, .pitch = 50});
  sheet.exhibits.push_back({.label = "painting", .build = ShowPainting, .target = {0, 1, 0}, .height = 1.9f});
  gallery.sheets.push_back(std::move(sheet));
});

}  // namespace
}  // namespace vow
