#pragma once

#include <unordered_map>

#include "engine/render/backend/Shot.h"

namespace vow {

/// One section of one mesh, and how it looks.
struct BatchPiece {
  const Section* section = nullptr;
  const MeshInstance* instance = nullptr;
  const Material* material = nullptr;
  float distance = 0;  ///< From the eye.
};

/// What pieces must share to go in one draw call.
struct BatchKind {
  const std::vector<Mat4>* joints = nullptr;  ///< Of a figure.
  const MeshInstance* mover = nullptr;        ///< A large mesh on the move. With neither, it is baked in world space.
  int band = 0;                               ///< Keeps what changes often from what does not, and near from far.
  const Texture* texture = nullptr;
  const std::array<Overlay, 3>* overlays = nullptr;
  Blend blend = Blend::Opaque;
  bool twoSided = false;

  bool InWorldSpace() const { return !joints && !mover; }
  bool operator==(const BatchKind& other) const;
};

struct Batch {
  BatchKind kind;
  std::vector<BatchPiece> pieces;
  std::uint64_t fingerprint = 0;  ///< The same for as long as the baked vertices would be.
};

/// Either meshes or flat polygons.
struct SheerLayer {
  Batch batch;
  QuadBatch quads;
};

struct DrawPlan {
  std::vector<Batch> opaque;      ///< Near to far.
  std::vector<SheerLayer> sheer;  ///< In painting order.
};

/// Culls a shot and gathers what is left into few draw calls.
class Batcher {
 public:
  DrawPlan Plan(const Shot& shot);
  std::vector<Batch> PlanShadows(const Shot& shot, const Mat4& worldToSun);

  void EndFrame();

 private:
  struct Watch {
    std::uint64_t fingerprint = 0;
    std::int64_t seen = 0;
    std::int64_t restlessUntil = 0;
  };
  struct Candidate {
    BatchKind kind;
    BatchPiece piece;
  };

  std::vector<Candidate> Cull(const Shot& shot, const Mat4& worldToClip);
  bool IsRestless(const MeshInstance& instance);

  std::unordered_map<std::uint64_t, Watch> watches_;  ///< By renderer.
  std::int64_t frame_ = 0;
};

/// The batch's vertices, with their materials' colours and, in world space, their poses applied.
void Bake(const Batch& batch, std::vector<PackedVertex>& vertices, std::vector<std::uint32_t>& indices);

}  // namespace vow
