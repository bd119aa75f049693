/*
 * Culls a shot's meshes section by section, joins sections that can share a draw call into
 * batches, and bakes a batch into one pair of vertex and index arrays. Plan serves the eye,
 * PlanShadows the sun, and both go through Cull. Each batch has a fingerprint made from the inputs
 * of Bake. Restlessness is judged by comparing poses and materials between frames, which EndFrame
 * counts.
 */
#include "engine/render/backend/Batcher.h"

#include <bit>

namespace vow {
namespace {

/// Drawn frames for which a mesh must stay as it is before it joins the still ones again.
constexpr int kRestlessFrames = 180;
/// Moving meshes up to this size are cheaper to bake anew each frame than to draw one by one.
constexpr std::size_t kMaxStreamedVertices = 600;
// Lower than any band that comes from a distance, so moving meshes never share a batch with still
// ones, whose fingerprint they would keep changing.
constexpr int kRestlessBand = -1;

class Fingerprint {
 public:
  Fingerprint& Add(std::uint64_t value) {
    value_ = (value_ ^ value) * 0x9E3779B97F4A7C15;
    value_ ^= value_ >> 29;
    return *this;
  }
  Fingerprint& Add(Vec2 pair) { return Add(std::bit_cast<std::uint64_t>(std::array{pair.x, pair.y})); }
  Fingerprint& Add(Vec4 four) { return Add(Vec2(four.x, four.y)).Add(Vec2(four.z, four.w)); }
  Fingerprint& Add(const Mat4& matrix) { return Add(matrix[0]).Add(matrix[1]).Add(matrix[2]).Add(matrix[3]); }
  // Covers only what Bake works into the vertices; texture, overlays and blend are compared in
  // BatchKind.
  Fingerprint& Add(const Material& material) {
    return Add(material.color.Rgba())
        .Add(material.uvScale)
        .Add(material.uvOffset)
        .Add(Vec2(material.glow, material.gloss));
  }

  std::uint64_t Value() const { return value_; }

 private:
  // Not 0, because adding zeros to 0 would leave it at 0, however many there were.
  std::uint64_t value_ = 1;
};

const Material& MaterialOf(const MeshInstance& instance, int slot) {
  // Stands in for a slot without a material. It is static because pieces keep its address.
  static const Material plain;
  return slot < std::ssize(instance.materials) ? instance.materials[slot] : plain;
}

BatchKind LookOf(const Section& section, const Material& material, float alpha) {
  const bool overlaid = section.overlaid && std::any_of(material.overlays.begin(), material.overlays.end(),
                                                        [](const Overlay& overlay) { return bool(overlay.texture); });
  // An opaque material with a tint alpha of 0.5 is drawn as transparent; the other blends stay as
  // they are.
  const bool faded = material.blend == Blend::Opaque && (section.sheer || alpha < 1);
  return {.texture = material.texture ? &material.texture : nullptr,
          .overlays = overlaid ? &material.overlays : nullptr,
          .blend = faded ? Blend::Transparent : material.blend,
          .twoSided = material.twoSided};
}

bool IsLarge(const PackedMesh& mesh) {
  std::size_t vertices = 0;
  for (const Section& section : mesh.sections) vertices += section.vertices.size();
  return vertices > kMaxStreamedVertices;
}

void Append(Batch& batch, const BatchPiece& piece) {
  Fingerprint fingerprint;
  fingerprint.Add(piece.section->serial).Add(*piece.material).Add(piece.instance->tint.Rgba());
  // The pose of a figure or mover is not baked, so its movement leaves the fingerprint alone.
  if (batch.kind.InWorldSpace()) fingerprint.Add(piece.instance->world);
  // The order of the pieces counts only where they blend.
  if (batch.kind.blend != Blend::Opaque) fingerprint.Add(batch.pieces.size());
  // Summed rather than chained, so an opaque batch keeps its fingerprint when a moving eye sorts
  // the same pieces anew.
  batch.fingerprint += fingerprint.Value();
  batch.pieces.push_back(piece);
}

// Batches stand in the order of their first pieces, so pieces that come near to far give batches
// near to far.
void Join(std::vector<Batch>& batches, const BatchKind& kind, const BatchPiece& piece) {
  const auto found =
      std::find_if(batches.begin(), batches.end(), [&](const Batch& batch) { return batch.kind == kind; });
  Append(found != batches.end() ? *found : batches.emplace_back(Batch{kind}), piece);
}

bool IsSeen(const QuadBatch& quads, const Frustum& frustum) {
  Extent extent;
  for (const QuadBatch::Corner& corner : quads.Corners()) extent.Include(corner.position);
  return frustum.Touches(extent);
}

}  // namespace

bool BatchKind::operator==(const BatchKind& other) const {
  // Looks through the pointers, so that equal textures in separate materials still share a batch.
  // Joints and movers are compared by address.
  const auto same = [](const auto* a, const auto* b) { return a == b || (a && b && *a == *b); };
  return joints == other.joints && mover == other.mover && band == other.band && blend == other.blend &&
         twoSided == other.twoSided && same(texture, other.texture) && same(overlays, other.overlays);
}

bool Batcher::IsRestless(const MeshInstance& instance) {
  if (!instance.renderer || instance.renderer->deform) return true;
  Fingerprint fingerprint;
  fingerprint.Add(instance.world);
  for (const Material& material : instance.materials) fingerprint.Add(material);

  const TrackedId id = instance.renderer->Id();
  // Slot and generation together form the key, so a slot used again with another generation gets a
  // watch of its own.
  const auto [entry, isNew] = watches_.try_emplace(std::uint64_t(id.slot) << 32 | id.generation);
  Watch& watch = entry->second;
  // A mesh seen for the first time counts as still. A change in frame 100 makes it restless up to
  // frame 279, and each further change starts the count again.
  if (!isNew && watch.fingerprint != fingerprint.Value()) watch.restlessUntil = frame_ + kRestlessFrames;
  watch.fingerprint = fingerprint.Value();
  watch.seen = frame_;
  return frame_ < watch.restlessUntil;
}

std::vector<Batcher::Candidate> Batcher::Cull(const Shot& shot, const Mat4& worldToClip) {
  const Frustum frustum(worldToClip);
  std::vector<Candidate> candidates;
  for (const PosedMesh& posed : shot.posed) {
    if (!frustum.Touches(posed.extent)) continue;
    const MeshInstance& instance = *posed.instance;
    const bool restless = !posed.joints && IsRestless(instance);
    // A moving mesh of more than 600 vertices keeps them in its own space, so they need not be
    // baked again when only its pose changes.
    const MeshInstance* mover = restless && IsLarge(*posed.packed) ? &instance : nullptr;
    for (const Section& section : posed.packed->sections) {
      const Material& material = MaterialOf(instance, section.slot);
      const float alpha = material.color.a * instance.tint.a;
      // Joints can carry a section away from where it was modelled, so a figure is tested by the
      // extent of the whole posed mesh.
      const Extent extent = (posed.joints || mover) ? posed.extent : section.extent.Transformed(instance.world);
      if (alpha <= 0 || !frustum.Touches(extent)) continue;

      const float distance = glm::distance(extent.Centre(), shot.list.eye);
      BatchKind kind = LookOf(section, material, alpha);
      kind.joints = posed.joints;
      kind.mover = mover;
      if (restless) {
        kind.band = kRestlessBand;
      } else if (!posed.joints && kind.blend == Blend::Opaque && !kind.texture) {
        // Bands double in depth: a distance of 5.7 is cut to 5 and gives band 3, and anything from
        // 8 up to 16 gives band 4.
        kind.band = int(std::bit_width(unsigned(distance)));
      }
      candidates.push_back({kind, {&section, &instance, &material, distance}});
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.piece.distance < b.piece.distance; });
  return candidates;
}

DrawPlan Batcher::Plan(const Shot& shot) {
  // Either mesh or quads is set. The mesh points into the candidates, which must not grow or be
  // sorted again while these are in use.
  struct Sheer {
    int order;
    float distance;
    const Candidate* mesh;
    const QuadBatch* quads;
  };
  DrawPlan plan;
  std::vector<Sheer> sheers;
  std::vector<Candidate> candidates = Cull(shot, shot.worldToClip);
  for (Candidate& candidate : candidates) {
    if (candidate.kind.blend == Blend::Opaque) {
      Join(plan.opaque, candidate.kind, candidate.piece);
    } else {
      // Painting order rules here, so bands would only split neighbours that could share a batch.
      candidate.kind.band = 0;
      sheers.push_back({0, candidate.piece.distance, &candidate, nullptr});
    }
  }
  const Frustum frustum(shot.worldToClip);
  for (const DrawList::Flat& flat : shot.list.flats) {
    if (!IsSeen(flat.quads, frustum)) continue;
    sheers.push_back({flat.order, glm::distance(flat.centre, shot.list.eye), nullptr, &flat.quads});
  }

  // Meshes have order 0, so a flat of order -1 is painted before all of them, however near it is.
  std::stable_sort(sheers.begin(), sheers.end(), [](const Sheer& a, const Sheer& b) {
    return a.order != b.order ? a.order < b.order : a.distance > b.distance;
  });
  for (const Sheer& sheer : sheers) {
    // Only the last layer may grow, since joining an earlier one would break the painting order.
    // One without pieces holds quads.
    const Batch* last = plan.sheer.empty() ? nullptr : &plan.sheer.back().batch;
    if (sheer.quads) {
      if (!last || !last->pieces.empty()) plan.sheer.emplace_back();
      plan.sheer.back().quads.Append(*sheer.quads);
    } else {
      // A layer of quads has the default kind, which is opaque and so never equals that of a
      // see-through mesh.
      if (!last || last->kind != sheer.mesh->kind) plan.sheer.push_back({Batch{sheer.mesh->kind}});
      Append(plan.sheer.back().batch, sheer.mesh->piece);
    }
  }
  return plan;
}

std::vector<Batch> Batcher::PlanShadows(const Shot& shot, const Mat4& worldToSun) {
  std::vector<Batch> batches;
  for (const auto& [kind, piece] : Cull(shot, worldToSun)) {
    const MeshRenderer* renderer = piece.instance->renderer;
    if (kind.blend != Blend::Opaque || !renderer || !renderer->castsShadow) continue;
    // A shadow batch ignores texture and sidedness, so these are left out. Distance bands fold
    // into 0, and only the restless band -1 stays apart.
    Join(batches, {.joints = kind.joints, .mover = kind.mover, .band = std::min(kind.band, 0)}, piece);
  }
  return batches;
}

void Batcher::EndFrame() {
  // Sweeps once in 180 frames and forgets renderers that went unseen for longer than that.
  if (++frame_ % kRestlessFrames != 0) return;
  std::erase_if(watches_, [this](const auto& entry) { return frame_ - entry.second.seen > kRestlessFrames; });
}

void Bake(const Batch& batch, std::vector<PackedVertex>& vertices, std::vector<std::uint32_t>& indices) {
  for (const BatchPiece& piece : batch.pieces) {
    const Material& material = *piece.material;
    const Vec4 tint = glm::max((material.color * piece.instance->tint).Rgba(), 0.f);
    const glm::ivec4 added(0, ToByte(material.gloss), ToByte(material.glow), 0);
    const Mat4& world = piece.instance->world;
    const glm::mat3 turn(world);
    // A negative determinant means that the pose mirrors the mesh. With a scale of (-1, 1, 1) the
    // cross products below send the normal (0, 1, 0) to (0, -1, 0), and the factor -1 turns it
    // back.
    const bool mirrored = batch.kind.InWorldSpace() && glm::determinant(turn) < 0;
    // In place of the inverse transpose, which a scale of 0 does not have.
    const glm::mat3 turnNormal =
        glm::mat3(glm::cross(turn[1], turn[2]), glm::cross(turn[2], turn[0]), glm::cross(turn[0], turn[1])) *
        (mirrored ? -1.f : 1.f);

    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), piece.section->vertices.begin(), piece.section->vertices.end());
    for (PackedVertex& vertex : std::span(vertices).subspan(first)) {
      // The added half rounds to the nearest byte: 201 times 0.5 is 100.5 and becomes 101. A
      // bright tint stops at 255.
      vertex.color = glm::min(Vec4(vertex.color) * tint + 0.5f, 255.f);
      vertex.finish = glm::min(glm::ivec4(vertex.finish) + added, 255);
      vertex.uv = vertex.uv * material.uvScale + material.uvOffset;
      if (!batch.kind.InWorldSpace()) continue;
      vertex.position = turn * vertex.position + Vec3(world[3]);
      const Vec3 normal = turnNormal * Vec3(vertex.normal);
      // The lower limit avoids a division by zero when the pose flattens a normal to nothing; it
      // then stays zero.
      vertex.normal = glm::i8vec4(normal * (127 / std::max(glm::length(normal), 1e-15f)), 0);
    }
    const std::size_t firstIndex = indices.size();
    indices.insert(indices.end(), piece.section->indices.begin(), piece.section->indices.end());
    // A section counts its indices from its own first vertex: after 24 earlier vertices, index 3
    // becomes 27.
    for (std::uint32_t& index : std::span(indices).subspan(firstIndex)) index += first;
    // Reversing the whole list turns every triangle's winding back: 0 1 2 3 4 5 becomes 5 4 3 2 1
    // 0.
    if (mirrored) std::reverse(indices.begin() + std::ptrdiff_t(firstIndex), indices.end());
  }
}

}  // namespace vow
