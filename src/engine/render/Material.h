#pragma once

#include <array>

#include "engine/render/Texture.h"

namespace vow {

enum class Blend { Opaque, Transparent, Additive };

inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

/// A picture laid over a surface where Vertex::overlay lets it show. Swapping or moving one is free.
struct Overlay {
  Texture texture;
  Rect area = kWholeTexture;    ///< Where it lies, in the mesh's uv.
  Rect source = kWholeTexture;  ///< The part of the texture that it shows.

  bool operator==(const Overlay&) const = default;
};

/// A plain value: copy it, and change a renderer's own at any time.
struct Material {
  Color color;
  Texture texture;  ///< Multiplied by the colour.
  Vec2 uvScale{1};
  Vec2 uvOffset{0};
  float glow = 0;   ///< Added to each vertex's own.
  float gloss = 0;  ///< Likewise.
  /// Opaque turns transparent by itself where the colour or a vertex has alpha below 1, but not for a texture's.
  Blend blend = Blend::Opaque;
  bool twoSided = false;
  std::array<Overlay, 3> overlays;  ///< The last lies on top.

  bool operator==(const Material&) const = default;
};

}  // namespace vow
