/*
 * Composes the widgets' looks as stacks of coats, painted from the first to the last, so shadows
 * and rims come before faces and gloss. The functions keep no state and return a fresh Picture,
 * which lets TileBack and Outlined build on other pictures.
 */
#include "content/kit/widgets/Styles.h"

namespace vow::style {

Picture Flat(Color color, float radius) { return {{.source = RoundedRect{radius}, .color = color}}; }

Picture Gradient(Color top, Color bottom, float radius) {
  return {{.source = RoundedRect{radius}, .color = top, .bottom = bottom}};
}

Picture Glossy(const Hue& hue, float height, float radius) {
  // Caps a radius such as `kRound` at half the height, since the rim and gloss radii are derived
  // from it.
  radius = std::min(radius, height / 2);
  // A height of 140 gives a lip of 11.2 and a rim of about 6.6. The gradient below shrinks by half
  // a lip on each side and moves up as much, so it meets the top and bares one lip at the bottom.
  const float lip = std::min(height * 0.08f, 16.f);
  const float rim = std::clamp(height * 0.047f, 4.f, 9.f);
  return {
      {.source = RoundedRect{radius + rim, 15},
       .color = kShadow.WithAlpha(0.35f),
       .grow = Vec2(rim),
       .offset = {0, -12}},
      {.source = RoundedRect{radius + rim}, .grow = Vec2(rim)},
      {.source = RoundedRect{radius}, .color = hue.lip},
      {.source = RoundedRect{radius},
       .color = hue.top,
       .bottom = hue.bottom,
       .grow = {0, -lip / 2},
       .offset = {0, lip / 2}},
      {.source = RoundedRect{radius * 0.75f},
       .color = kWhite.WithAlpha(0.42f),
       .bottom = kWhite.WithAlpha(0.06f),
       .grow = {-radius * 0.3f, 0},
       .part = {{0, 0.56f}, {1, 0.945f}}},
  };
}

Picture Chip(const Hue& hue, float radius) {
  return {{.source = RoundedRect{radius + 4.5f}, .grow = Vec2(4.5f)},
          {.source = RoundedRect{radius}, .color = hue.top, .bottom = hue.bottom}};
}

Picture Card(float radius, Color border) {
  // A clear border takes no room, so the shadow shrinks to the paper too.
  const float rim = border.a > 0 ? 8 : 0;
  return {
      {.source = RoundedRect{radius + rim, 14},
       .color = kShadow.WithAlpha(0.28f),
       .grow = Vec2(rim),
       .offset = {0, -8}},
      {.source = RoundedRect{radius + rim}, .color = border, .grow = Vec2(rim)},
      {.source = RoundedRect{radius}, .bottom = Color(0xFFEFF4)},
  };
}

// The paler face ends 6 below the top but flush with the bottom. The darker strip left above it
// reads as the shade inside a hollow.
Picture Well(const Hue& hue, float radius) {
  return {{.source = RoundedRect{radius}, .color = Lerp(hue.top, kWhite, 0.45f)},
          {.source = RoundedRect{radius},
           .color = Lerp(hue.top, kWhite, 0.68f),
           .bottom = Lerp(hue.top, kWhite, 0.8f),
           .grow = {0, -3},
           .offset = {0, -3}}};
}

Picture TileBack(const Hue& hue) {
  Picture back = Card(kTileRadius);
  back.coats.push_back({.source = RoundedRect{kTileRadius - 7},
                        .color = Lerp(hue.top, kWhite, 0.65f),
                        .bottom = Lerp(hue.top, kWhite, 0.1f),
                        .grow = Vec2(-7)});
  return back;
}

Picture Outlined(const Picture& icon, Color outline) {
  constexpr float kSwell = 0.13f;
  constexpr Vec2 kDrop{0, 0.05f};  // Of the icon's height.
  Picture outlined;
  // Works on copies of the coats. Each silhouette adds two swollen ones, in place and slightly
  // lower, and the untouched icon goes over them all. A picture without silhouettes comes back
  // unchanged.
  for (Coat coat : icon.coats) {
    auto* silhouette = std::get_if<Silhouette>(&coat.source);
    if (!silhouette) continue;
    silhouette->swell += kSwell;
    coat.color = outline;
    outlined.coats.push_back(coat);
    coat.part = {coat.part.min - kDrop, coat.part.max - kDrop};
    outlined.coats.push_back(coat);
  }
  outlined.coats.insert(outlined.coats.end(), icon.coats.begin(), icon.coats.end());
  return outlined;
}

}  // namespace vow::style
