#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/backend/MeshPainter.h"
#include "engine/render/backend/Stage.h"

namespace vow {

/// The passes that turn a planned shot into pixels.
class ShotPainter {
 public:
  ShotPainter(TextureStore& textures, RenderStats& stats);

  /// Where the sun looks from, to cover what is near the shot's camera.
  static Mat4 WorldToSun(const Shot& shot);
  void PaintShadows(const Shot& shot, const std::vector<Batch>& casters);

  /// Leaves the picture in `stage.finished`, bound. Returns how many triangles it drew.
  int PaintWorld(const Shot& shot, const DrawPlan& plan, const Stage& stage, bool shadowed);
  /// Over what is bound, without depth.
  void PaintScreen(const QuadBatch& quads, Vec2 screenSize);

  void EndFrame() { meshes_.EndFrame(); }

 private:
  struct ShadowMap {
    ShadowMap();

    GlFramebuffer framebuffer;
    GlTexture depth;
  };

  int PaintBatch(const Batch& batch, const MeshPass& pass);
  int PaintSheer(const Shot& shot, const DrawPlan& plan);
  void PaintQuads(const QuadBatch& quads, std::span<const QuadBatch::Run> runs, const Mat4& toClip);
  void Composite(const Shot& shot, const Stage& stage);

  TextureStore& textures_;
  RenderStats& stats_;
  MeshPainter meshes_;
  GlProgram texturedQuads_;
  GlProgram plainQuads_;
  GlGeometry quadGeometry_;
  std::array<std::optional<GlProgram>, 2> compositePrograms_;  ///< By Stage::multisampled.
  GlVertexArray noVertices_;
  std::optional<ShadowMap> shadowMap_;
};

}  // namespace vow
