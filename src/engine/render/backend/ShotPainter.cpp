#include "engine/render/backend/ShotPainter.h"

#include "engine/render/backend/Shaders.h"

namespace vow {
namespace {

constexpr int kShadowMapSize = 2048;
/// Untextured shapes that cover this much of the screen are worth a draw call of their own.
constexpr float kLargeShare = 0.08f;
/// A software renderer bins a whole pass on the calling thread before its workers fill any pixel. Handing them the
/// solids in pieces of about this many triangles lets them fill one piece while the next is binned: a fifth off the
/// hall's frame on 8 cores. A graphics card takes the flushes in its stride.
constexpr int kTrianglesPerFlush = 6000;

using Corner = QuadBatch::Corner;
using Run = QuadBatch::Run;
constexpr std::array<GlGeometry::Attribute, 5> kQuadLayout{{
    {3, GL_FLOAT, offsetof(Corner, position)},
    {4, GL_UNSIGNED_BYTE, offsetof(Corner, color)},
    {4, GL_FLOAT, offsetof(Corner, uvAndLocal)},
    {4, GL_FLOAT, offsetof(Corner, shape)},
    {3, GL_FLOAT, offsetof(Corner, edge)},
}};

Vec4 Premultiplied(const Color& color) { return {color.Rgb() * color.a, color.a}; }

/// The batch's runs, with each stretch of untextured triangles that covers `leastArea` as a run without a texture.
/// Reading a texture that goes unused would be most of what a software renderer pays for panels and backdrops.
std::vector<Run> WithPlainApart(const QuadBatch& quads, float leastArea) {
  const auto corner = [&](int index) -> const Corner& { return quads.Corners()[quads.Indices()[index]]; };
  std::vector<Run> runs;
  for (const Run& run : quads.Runs()) {
    const int end = run.first + run.count;
    int taken = run.first;
    const auto takeUpTo = [&](int index, const Texture& texture) {
      if (index > taken) runs.push_back({texture, taken, index - taken});
      taken = index;
    };
    for (int index = run.first; index < end; index += 3) {
      const int first = index;
      float area = 0;
      for (; index < end && corner(index).edge.z == 0; index += 3) {
        const Vec3 origin = corner(index).position;
        area += glm::length(glm::cross(corner(index + 1).position - origin, corner(index + 2).position - origin)) / 2;
      }
      if (area < leastArea) continue;
      takeUpTo(first, run.texture);
      takeUpTo(index, {});
    }
    takeUpTo(end, run.texture);
  }
  return runs;
}

void BeginSolids(GLuint framebuffer, glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

ShotPainter::ShadowMap::ShadowMap() {
  AttachTexture(framebuffer, GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT16, glm::ivec2(kShadowMapSize));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

ShotPainter::ShotPainter(TextureStore& textures, RenderStats& stats)
    : textures_(textures),
      stats_(stats),
      meshes_(textures),
      texturedQuads_("#define TEXTURED\n", shaders::kQuadVertex, shaders::kQuadFragment),
      plainQuads_("", shaders::kQuadVertex, shaders::kQuadFragment),
      quadGeometry_(kQuadLayout, sizeof(Corner)) {
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  glPolygonOffset(-1, -4);
}

Mat4 ShotPainter::WorldToSun(const Shot& shot) {
  const float reach = shot.light.shadowDistance * 0.6f;
  const Vec3 toSun = glm::normalize(shot.light.toSun);
  const Quat toSunSpace = glm::inverse(Quat(kForward, -toSun));
  const Vec3 centre = toSunSpace * (shot.list.eye + shot.list.facing * kForward * (shot.light.shadowDistance / 2));
  // Moved in whole texels, so that shadows do not crawl as the camera glides.
  const float texel = 2 * reach / kShadowMapSize;
  return glm::ortho(-reach, reach, -reach, reach, -2 * reach, 2 * reach) *
         glm::translate(Mat4(1), -glm::round(centre / texel) * texel) * glm::mat4_cast(toSunSpace);
}

void ShotPainter::PaintShadows(const Shot& shot, const std::vector<Batch>& casters) {
  if (!shadowMap_) shadowMap_.emplace();
  BeginSolids(shadowMap_->framebuffer, glm::ivec2(kShadowMapSize));
  const MeshPass pass{.shot = shot, .worldToClip = WorldToSun(shot), .depthOnly = true};
  for (const Batch& batch : casters) PaintBatch(batch, pass);
}

int ShotPainter::PaintWorld(const Shot& shot, const DrawPlan& plan, const Stage& stage, bool shadowed) {
  BeginSolids(stage.rough, stage.size);
  MeshPass pass{shot, shot.worldToClip};
  if (shadowed) {
    BindTexture(kShadowMapUnit, shadowMap_->depth);
    pass.worldToShadow = Compose(Vec3(0.5f), Quat(1, 0, 0, 0), Vec3(0.5f)) * WorldToSun(shot);
  }
  int triangles = 0;
  int unflushed = 0;
  for (const Batch& batch : plan.opaque) {
    const int drawn = PaintBatch(batch, pass);
    triangles += drawn;
    if ((unflushed += drawn) < kTrianglesPerFlush) continue;
    glFlush();
    unflushed = 0;
  }

  // What blends has soft edges of its own, and writing on a surface must escape the filter that smooths the rest.
  if (!stage.multisampled) Composite(shot, stage);
  triangles += PaintSheer(shot, plan);
  if (stage.multisampled) {
    stage.Resolve();
    Composite(shot, stage);
  }
  return triangles;
}

int ShotPainter::PaintBatch(const Batch& batch, const MeshPass& pass) {
  ++stats_.draws;
  return meshes_.Draw(batch, pass);
}

int ShotPainter::PaintSheer(const Shot& shot, const DrawPlan& plan) {
  glEnable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);  // A mark that lies right on a surface wins over it.
  int triangles = 0;
  for (const SheerLayer& layer : plan.sheer) {
    if (!layer.batch.pieces.empty()) triangles += PaintBatch(layer.batch, {shot, shot.worldToClip});
    PaintQuads(layer.quads, layer.quads.Runs(), shot.worldToClip);
    triangles += int(layer.quads.Indices().size() / 3);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  return triangles;
}

void ShotPainter::PaintScreen(const QuadBatch& quads, Vec2 screenSize) {
  glEnable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  PaintQuads(quads, WithPlainApart(quads, kLargeShare * screenSize.x * screenSize.y),
             glm::ortho(0.f, screenSize.x, 0.f, screenSize.y));
}

void ShotPainter::PaintQuads(const QuadBatch& quads, std::span<const Run> runs, const Mat4& toClip) {
  if (quads.Indices().empty()) return;
  glDisable(GL_CULL_FACE);
  quadGeometry_.Upload(std::as_bytes(std::span(quads.Corners())), quads.Indices(), GL_STREAM_DRAW);
  for (const Run& run : runs) {
    GlProgram& program = run.texture ? texturedQuads_ : plainQuads_;
    program.Use();
    program.Set("toClip", toClip);
    if (run.texture) textures_.Bind(0, run.texture);
    quadGeometry_.Draw(run.first, run.count);
    ++stats_.draws;
  }
}

void ShotPainter::Composite(const Shot& shot, const Stage& stage) {
  std::optional<GlProgram>& program = compositePrograms_[stage.multisampled];
  if (!program) {
    program.emplace(stage.multisampled ? "" : "#define SMOOTH_EDGES\n", shaders::kCompositeVertex,
                    shaders::kCompositeFragment);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, stage.finished);
  for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(capability);
  program->Use();
  program->Set("backgroundTop", Premultiplied(shot.backgroundTop));
  program->Set("backgroundBottom", Premultiplied(shot.backgroundBottom));
  BindTexture(0, stage.roughColor);
  glBindVertexArray(noVertices_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  ++stats_.draws;
}

}  // namespace vow
