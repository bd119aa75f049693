/*
 * Shows each effect twice, once free in the world and once over a panel on a screen canvas. The
 * first layer of an effect alone decides its height and its moments, so an effect needs at least
 * one layer.
 */
#include "content/kit/effects/Effects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "playtest/gallery/Gallery.h"

namespace vow {
namespace {

const GalleryWing wing([](Gallery& gallery) {
  Sheet world{.name = "effects", .cell = {210, 240}, .columns = 9};
  Sheet panels{.name = "effects-on-panels", .cell = {180, 320}, .columns = 7};
  for (const Effect& effect : AllEffects()) {
    const ParticleStyle& style = effect.layers.front();
    // Falling particles start high at 2.2, narrow and fast ones low at 0.5, and the rest at 1.
    const float height = style.direction.y < 0 ? 2.2f : style.spread < 40 && style.speed.high > 0.5f ? 0.5f : 1;
    // A loop needs time to fill up, while a burst is caught within its first second.
    const std::vector<float> moments = style.loops ? std::vector{0.3f, 1.f, 2.5f} : std::vector{0.12f, 0.35f, 0.75f};
    world.exhibits.push_back({.label = effect.name,
                              .build = [=](Object& stage) { AddEffect(stage, effect, kUp * height); },
                              .moments = moments});

    const auto onPanel = [=](Object& stage) {
      Object& canvas = AddScreenCanvas(stage, "Canvas");
      AddImage(canvas, "Panel", RoundedRect{80}, {.size = {900, 1400}}).color = 0x7445B8;
      // Turns the world height into canvas units around the middle: 2.2 gives 840 up, 0.5 gives
      // 350 down.
      AddUiEffect(canvas, effect, {.at = {0, (height - 1) * 700}});
    };
    panels.exhibits.push_back({.label = effect.name, .build = onPanel, .moments = {style.loops ? 2.5f : 0.35f}});
  }
  gallery.sheets.insert(gallery.sheets.end(), {world, panels});
});

}  // namespace
}  // namespace vow
