#pragma once

#include "engine/render/backend/MeshStore.h"
#include "engine/render/backend/ShotPainter.h"

namespace vow {

/// Takes a frame from the scene to pixels: gathers it, has what it lacks made, takes its portraits, paints it.
class Pipeline {
 public:
  /// Unless it is to be `exact`, a mesh may show at another level of detail while the right one is being made.
  const Stage& Draw(glm::ivec2 pixels, Quality quality, bool exact);
  /// See Renderer::Prepare.
  float Prepare(Object& root);
  void DropCaches();

  RenderStats stats;

 private:
  void PaintFrame(Quality quality, bool exact);
  /// Meshes, packs and paints on all cores, then plans the shots and takes the portraits that they and `screen` show.
  std::vector<DrawPlan> Develop(std::span<Shot> shots, const QuadBatch& screen, bool exact);
  void TakePortraits(const std::vector<Texture>& portraits);
  /// Has the rest of a new scene made in the background, so that showing it later does not hitch.
  void LookAhead(const Shot& shot);

  MeshStore meshes_;
  TextureStore textures_;
  Batcher batcher_;
  ShotPainter painter_{textures_, stats};
  std::optional<Stage> screenStage_;
  std::optional<Stage> portraitStage_;
  QuadBatch screen_;
  std::int64_t frame_ = 0;
  TrackedId drawnScene_;
  TrackedId loadingScene_;
  int loadingJobs_ = 0;
  Backlog lookAhead_{2};
  Backlog urgent_{6};
};

}  // namespace vow
