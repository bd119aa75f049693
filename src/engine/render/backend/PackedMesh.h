#pragma once

#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/render/MeshData.h"
#include "engine/render/backend/Extent.h"

namespace vow {

/// A Vertex as the graphics card takes it.
struct PackedVertex {
  Vec3 position;
  glm::i8vec4 normal;
  glm::u8vec4 color;
  glm::u8vec4 finish;  ///< Occlusion, gloss, glow and overlay.
  glm::u8vec4 skin;    ///< Two joints and the blend between them.
  Vec2 uv;
};

/// Neighbouring triangles that are all drawn the same way: the unit of culling and batching.
struct Section {
  std::uint64_t serial = 0;  ///< No other section ever has the same.
  int slot = 0;
  bool overlaid = false;
  bool sheer = false;
  Extent extent;
  std::vector<PackedVertex> vertices;
  std::vector<std::uint32_t> indices;
};

struct PackedMesh {
  std::vector<Section> sections;
  Extent extent;
  std::vector<Extent> extentByJoint;  ///< Of the vertices that each joint moves.
};

PackedMesh Pack(const MeshData& data);

}  // namespace vow
