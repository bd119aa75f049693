#pragma once

#include <map>
#include <optional>

#include "engine/render/backend/Batcher.h"
#include "engine/render/backend/TextureStore.h"

namespace vow {

inline constexpr int kShadowMapUnit = 4;

struct MeshPass {
  const Shot& shot;
  Mat4 worldToClip;
  std::optional<Mat4> worldToShadow;  ///< When a shadow map is bound.
  bool depthOnly = false;
};

/// Draws batches, and keeps each on the graphics card for as long as it is drawn unchanged.
class MeshPainter {
 public:
  explicit MeshPainter(TextureStore& textures) : textures_(textures) {}

  /// Returns how many triangles it drew.
  int Draw(const Batch& batch, const MeshPass& pass);
  /// Lets go of what was not drawn since the last call.
  void EndFrame();

 private:
  struct Baked {
    Baked();

    GlGeometry geometry;
    int indexCount = 0;
    bool drawn = false;
  };

  GlProgram& ProgramFor(const BatchKind& kind, const MeshPass& pass);
  void BindPictures(GlProgram& program, const BatchKind& kind);

  TextureStore& textures_;
  std::map<std::string, GlProgram> programs_;       ///< By their defines.
  std::unordered_map<std::uint64_t, Baked> baked_;  ///< By fingerprint.
  std::vector<PackedVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace vow
