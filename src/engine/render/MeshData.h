#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace vow {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Color color;            ///< Multiplied by the colour of the material in `slot`.
  Vec2 uv{0};             ///< From the bottom left.
  float occlusion = 1;    ///< 1 in the open, 0 deep in a crease.
  float gloss = 0;        ///< 0 to 1.
  float glow = 0;         ///< 0 lit, 1 its own colour whatever the light.
  float overlay = 0;      ///< How much the material's overlays, such as a painted face, show here.
  std::uint8_t slot = 0;  ///< The material slot; the same for all corners of a triangle.
  std::array<std::uint8_t, 2> joints{};
  float jointBlend = 0;  ///< 0 follows the first joint, 1 the second.
};

/// Triangles. The front of a, b, c is the side that cross(b - a, c - a) points to.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

/// Things that are small on the screen are drawn from a coarse mesh.
enum class Detail { Fine, Coarse };

}  // namespace vow
