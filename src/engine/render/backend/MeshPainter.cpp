/*
 * Draws each batch with one call, from buffers that are baked when its fingerprint is first seen
 * and reused while it keeps being drawn. The batch and the pass together decide the defines, and
 * these pick the shader program. Programs are shared between batches, so Draw sets pose, light and
 * pictures anew each time. EndFrame relies on the marks that Draw leaves to tell which buffers are
 * still wanted.
 */
#include "engine/render/backend/MeshPainter.h"

#include "engine/render/backend/Shaders.h"

namespace vow {
namespace {

// The order matters: an entry's index becomes its attribute location, from 0 for the position to 5
// for the uv.
constexpr std::array<GlGeometry::Attribute, 6> kLayout{{
    {3, GL_FLOAT, offsetof(PackedVertex, position)},
    {4, GL_BYTE, offsetof(PackedVertex, normal)},
    {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color)},
    {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, finish)},
    {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, skin)},
    {2, GL_FLOAT, offsetof(PackedVertex, uv)},
}};

void SetPose(GlProgram& program, const BatchKind& kind) {
  const Mat4 rigid = kind.mover ? kind.mover->world : Mat4(1);
  // Without joints there is a single pose: the mover's matrix, or the identity when the vertices
  // need no moving.
  const std::span<const Mat4> poses = kind.joints ? std::span(*kind.joints) : std::span(&rigid, 1);
  std::array<Vec4, 3 * kMaxJoints> rows;
  const std::size_t count = std::min<std::size_t>(poses.size(), kMaxJoints);
  for (std::size_t pose = 0; pose < count; ++pose) {
    // Matrices are stored by column, so transposing makes the rows addressable. The fourth row of
    // an affine matrix is always 0, 0, 0, 1 and is left out. Pose 2 fills rows 6 to 8.
    const Mat4 transposed = glm::transpose(poses[pose]);
    for (int row = 0; row < 3; ++row) rows[3 * pose + row] = transposed[row];
  }
  program.Set("poseRows", std::span(rows).first(3 * count));

  // Mirroring, such as a scale of -1 along one axis, makes the determinant negative and reverses
  // the winding of triangles. Swapping the front face keeps culling on the proper side. For a
  // skinned batch the first joint speaks for all.
  const bool mirrored = !kind.InWorldSpace() && glm::determinant(glm::mat3(poses[0])) < 0;
  glFrontFace(mirrored ? GL_CCW : GL_CW);
}

void SetLight(GlProgram& program, const MeshPass& pass, Blend blend) {
  const Light& light = pass.shot.light;
  program.Set("eye", pass.shot.list.eye);
  program.Set("toSun", glm::normalize(light.toSun));
  program.Set("sun", light.sun.Rgb());
  program.Set("sky", light.sky.Rgb());
  program.Set("ground", light.ground.Rgb());
  program.Set("rim", light.rim.Rgb());
  program.Set("hazeColor", light.haze.Rgb());
  // The lower bound keeps the division finite when the haze starts and ends at the same distance.
  // A haze from 20 to 120 with an alpha of 0.5 gives a ramp of 20, 0.005 and 0.5: start, slope and
  // limit.
  const float hazeDepth = std::max(light.hazeEnd - light.hazeStart, 0.01f);
  program.Set("hazeRamp", Vec3(light.hazeStart, light.haze.a / hazeDepth, light.haze.a));
  program.Set("alphaRule", Vec2(blend == Blend::Transparent, blend == Blend::Opaque));
  if (!pass.worldToShadow) return;
  program.Set("worldToShadow", *pass.worldToShadow);
  program.Set("shadowMap", kShadowMapUnit);
}

}  // namespace

MeshPainter::Baked::Baked() : geometry(kLayout, sizeof(PackedVertex)) {}

// The defines are both the head of the source and the key, so whatever changes the shader must
// show up in them. A program is compiled when its combination first occurs, and later calls find
// it without building another.
GlProgram& MeshPainter::ProgramFor(const BatchKind& kind, const MeshPass& pass) {
  std::string defines = fmt::format("#define MAX_JOINTS {}\n", kMaxJoints);
  if (kind.joints) defines += "#define SKINNED\n";
  if (kind.texture) defines += "#define TEXTURED\n";
  if (kind.overlays) defines += "#define OVERLAID\n";
  if (pass.worldToShadow) defines += "#define SHADOWED\n";
  if (pass.depthOnly) defines += "#define DEPTH_ONLY\n";
  const char* fragment = pass.depthOnly ? shaders::kDepthFragment : shaders::kMeshFragment;
  return programs_.try_emplace(defines, defines, shaders::kMeshVertex, fragment).first->second;
}

void MeshPainter::BindPictures(GlProgram& program, const BatchKind& kind) {
  // The sampler for unit 0 needs no setting, since uniforms start at zero. Overlays take units 1
  // to 3, just below kShadowMapUnit.
  if (kind.texture) textures_.Bind(0, *kind.texture);
  if (!kind.overlays) return;
  constexpr std::array kSamplers{"overlay0", "overlay1", "overlay2"};
  std::array<Vec4, 2 * kSamplers.size()> rects;
  for (std::size_t index = 0; index < kSamplers.size(); ++index) {
    const Overlay& overlay = (*kind.overlays)[index];
    const int unit = 1 + int(index);
    textures_.Bind(unit, overlay.texture);
    program.Set(kSamplers[index], unit);
    // The first of each pair holds a scale and an offset that bring the area to 0 to 1. An area
    // from 2 to 6 gives 0.25 and -0.5, so 2 lands on 0 and 6 on 1. The second leads from there
    // into the source rectangle.
    rects[2 * index] = Vec4(1.f / overlay.area.Size(), -overlay.area.min / overlay.area.Size());
    rects[2 * index + 1] = Vec4(overlay.source.Size(), overlay.source.min);
  }
  program.Set("overlayRects", rects);
}

int MeshPainter::Draw(const Batch& batch, const MeshPass& pass) {
  // A known fingerprint skips baking altogether, so it has to differ whenever the baked vertices
  // or indices would.
  const auto [entry, isNew] = baked_.try_emplace(batch.fingerprint);
  Baked& baked = entry->second;
  if (isNew) {
    // The two lists are members so that their memory is reused from one bake to the next.
    vertices_.clear();
    indices_.clear();
    Bake(batch, vertices_, indices_);
    baked.geometry.Upload(std::as_bytes(std::span(vertices_)), indices_, GL_STATIC_DRAW);
    baked.indexCount = int(indices_.size());
  }
  baked.drawn = true;

  const BatchKind& kind = batch.kind;
  GlProgram& program = ProgramFor(kind, pass);
  program.Use();
  program.Set("worldToClip", pass.worldToClip);
  SetPose(program, kind);
  SetLight(program, pass, kind.blend);
  BindPictures(program, kind);
  SetEnabled(GL_CULL_FACE, !kind.twoSided);
  baked.geometry.Draw(0, baked.indexCount);
  return baked.indexCount / 3;
}

void MeshPainter::EndFrame() {
  std::erase_if(baked_, [](const auto& entry) { return !entry.second.drawn; });
  for (auto& [fingerprint, baked] : baked_) baked.drawn = false;
}

}  // namespace vow
