#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/Texture.h"

namespace vow {

/// A rectangle with round corners, sharp at any size.
struct RoundedRect {
  float radius = 0;    ///< At most half the shorter side is used, so a large one makes a pill or a disc.
  float softness = 0;  ///< How far the edge blurs to each side.
  float border = 0;    ///< When above 0, only a band this wide inside the edge is drawn.

  bool operator==(const RoundedRect&) const = default;
};

/// One colour emoji.
struct Emoji {
  std::string utf8;

  bool operator==(const Emoji&) const = default;
};

/// A flat figure, sharp at any size.
struct Silhouette {
  /// The distance to the outline, negative inside, over the square from -1 to 1 with y up.
  float (*distance)(Vec2) = nullptr;
  float swell = 0;  ///< Moves the outline outward, by up to 0.2.

  bool operator==(const Silhouette&) const = default;
};

/// One coat of a picture. Boxes and textures fill their area; emoji and silhouettes keep their proportions in it.
struct Coat {
  std::variant<RoundedRect, Emoji, Silhouette, Texture> source;
  Color color = kWhite;
  std::optional<Color> bottom;  ///< Makes a gradient from `color` at the top.
  Vec2 grow{0};                 ///< Added to each side of the area.
  Vec2 offset{0};
  Rect part{{0, 0}, {1, 1}};  ///< The area, as a share of the element's rectangle.

  bool operator==(const Coat& other) const;
};

/// What an image shows: coats, from the back to the front. A plain value, to be kept in fields and swapped.
struct Picture {
  Picture() = default;
  Picture(std::initializer_list<Coat> list) : coats(list) {}
  Picture(RoundedRect box) : coats{{.source = box}} {}
  Picture(Emoji emoji) : coats{{.source = std::move(emoji)}} {}
  Picture(Silhouette silhouette) : coats{{.source = silhouette}} {}
  Picture(Texture texture) : coats{{.source = std::move(texture)}} {}

  bool operator==(const Picture&) const = default;

  std::vector<Coat> coats;
};

}  // namespace vow
