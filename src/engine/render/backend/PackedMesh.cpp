/*
 * Turns a mesh into sections to upload, with bounds for the whole and for each joint. Run measures
 * the vertices first, because Split uses the number of joints to tell rigid meshes from skinned
 * ones. Triangles are then grouped by kind, large rigid groups are halved until they fit the
 * limit, and each section gets its own vertices numbered from zero. A Packer is good for one Run,
 * since the result is moved out of it.
 */
#include "engine/render/backend/PackedMesh.h"

#include <meshoptimizer.h>

#include <atomic>
#include <map>
#include <span>
#include <tuple>

#include "engine/render/Bitmap.h"
#include "engine/render/Skeleton.h"

namespace vow {
namespace {

/// A large set is cut into sections no bigger than this, so that what is out of view can be left out.
constexpr std::size_t kMaxRigidTriangles = 512;
// A little below 1, so that an alpha that misses 1 only by rounding still counts as opaque.
constexpr float kSheerBelowAlpha = 0.99f;

using Triangle = std::array<std::uint32_t, 3>;

PackedVertex PackVertex(const Vertex& vertex) {
  const Color& color = vertex.color;
  // Joints past the limit fall back to the last one, so the index never points beyond the poses
  // the shader has room for.
  const auto joint = [&](int which) { return std::min<int>(vertex.joints[which], kMaxJoints - 1); };
  // Normals are clamped before scaling because a signed byte cannot hold more. The conversion cuts
  // off the fraction: 1 becomes 127 and 0.5 becomes 63.
  return {.position = vertex.position,
          .normal = glm::i8vec4(glm::clamp(vertex.normal, -1.f, 1.f) * 127.f, 0),
          .color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
          .finish = {ToByte(vertex.occlusion), ToByte(vertex.gloss), ToByte(vertex.glow), ToByte(vertex.overlay)},
          .skin = {joint(0), joint(1), ToByte(vertex.jointBlend), 0},
          .uv = vertex.uv};
}

class Packer {
 public:
  explicit Packer(const MeshData& data) : data_(data), renumbered_(data.vertices.size(), kUnseen) {}

  PackedMesh Run() {
    for (const Vertex& vertex : data_.vertices) {
      mesh_.extent.Include(vertex.position);
      // A blend of 0 counts for the first joint alone, 1 for the second alone, and anything
      // between for both.
      if (vertex.jointBlend < 1) ExtentOf(vertex.joints[0]).Include(vertex.position);
      if (vertex.jointBlend > 0) ExtentOf(vertex.joints[1]).Include(vertex.position);
    }
    // The map's order fixes the order of sections: by slot, then plain before overlaid, then
    // opaque before sheer.
    std::map<Kind, std::vector<Triangle>> byKind;
    // An incomplete triangle at the end is dropped: 8 indices give two triangles.
    for (std::size_t index = 0; index + 2 < data_.indices.size(); index += 3) {
      const Triangle triangle{data_.indices[index], data_.indices[index + 1], data_.indices[index + 2]};
      byKind[KindOf(triangle)].push_back(triangle);
    }
    for (auto& [kind, triangles] : byKind) Split(kind, triangles);
    return std::move(mesh_);
  }

 private:
  using Kind = std::tuple<int, bool, bool>;  ///< Slot, overlaid, sheer.
  static constexpr std::uint32_t kUnseen = ~0U;

  // Grows the list on demand, leaving empty extents for joints skipped over. The reference holds
  // only until the next call that grows it.
  Extent& ExtentOf(std::size_t joint) {
    if (joint >= mesh_.extentByJoint.size()) mesh_.extentByJoint.resize(joint + 1);
    return mesh_.extentByJoint[joint];
  }

  // One overlaid or sheer corner decides for the whole triangle, while the slot is that of its
  // first corner.
  Kind KindOf(const Triangle& triangle) const {
    bool overlaid = false;
    bool sheer = false;
    for (const std::uint32_t corner : triangle) {
      overlaid |= data_.vertices[corner].overlay > 0;
      sheer |= data_.vertices[corner].color.a < kSheerBelowAlpha;
    }
    return {data_.vertices[triangle[0]].slot, overlaid, sheer};
  }

  Vec3 PlaceOf(const Triangle& triangle) const { return data_.vertices[triangle[0]].position; }

  void Split(const Kind& kind, std::span<Triangle> triangles) {
    const bool sheer = std::get<2>(kind);
    // Sheer triangles stay together to keep their order. Skinned ones do too, since a section's
    // extent is measured before the joints move anything.
    if (sheer || mesh_.extentByJoint.size() > 1 || triangles.size() <= kMaxRigidTriangles) {
      return AddSection(kind, triangles);
    }
    Extent extent;
    for (const Triangle& triangle : triangles) extent.Include(PlaceOf(triangle));
    const Vec3 reach = extent.Reach();
    // Cuts across the longest side, which keeps the halves compact. On a tie x wins, then y.
    const int axis = reach.x >= std::max(reach.y, reach.z) ? 0 : (reach.y >= reach.z ? 1 : 2);
    const std::size_t half = triangles.size() / 2;
    // Only the two sides of the median have to be separated, so a full sort is not needed. Halving
    // by count ends even when all triangles lie in one place: 1025 become 512 and 513, and the
    // latter 256 and 257.
    std::nth_element(triangles.begin(), triangles.begin() + std::ptrdiff_t(half), triangles.end(),
                     [&](const Triangle& a, const Triangle& b) { return PlaceOf(a)[axis] < PlaceOf(b)[axis]; });
    Split(kind, triangles.first(half));
    Split(kind, triangles.subspan(half));
  }

  void AddSection(const Kind& kind, std::span<const Triangle> triangles) {
    // Atomic, because several threads pack at once. Counting starts at 1, so 0 remains the mark of
    // a section without a serial.
    static std::atomic<std::uint64_t> serials = 0;
    Section& section = mesh_.sections.emplace_back();
    section.serial = ++serials;
    std::tie(section.slot, section.overlaid, section.sheer) = kind;

    std::vector<PackedVertex>& vertices = section.vertices;
    std::vector<std::uint32_t>& indices = section.indices;
    indices.reserve(triangles.size() * 3);
    for (const Triangle& triangle : triangles) {
      for (const std::uint32_t corner : triangle) {
        // A corner gets the next free number when first met: corners 7, 9, 4 and then 9, 7, 5
        // become 0, 1, 2 and 1, 0, 3. A vertex used by two sections is copied into both.
        if (renumbered_[corner] == kUnseen) {
          renumbered_[corner] = vertices.size();
          vertices.push_back(PackVertex(data_.vertices[corner]));
          section.extent.Include(vertices.back().position);
        }
        indices.push_back(renumbered_[corner]);
      }
    }
    // Resets just the entries this section used, so a mesh cut into many sections does not pay for
    // its full vertex count each time.
    for (const Triangle& triangle : triangles) {
      for (const std::uint32_t corner : triangle) renumbered_[corner] = kUnseen;
    }
    vertices.shrink_to_fit();

    if (section.sheer) return;  // Its layers blend in the order they were modelled.
    // The triangle order must be settled first, because the second step lays out vertices in the
    // order the indices first use them.
    meshopt_optimizeVertexCacheFifo(indices.data(), indices.data(), indices.size(), vertices.size(), 32);
    meshopt_optimizeVertexFetch(vertices.data(), indices.data(), indices.size(), vertices.data(), vertices.size(),
                                sizeof(PackedVertex));
  }

  const MeshData& data_;
  std::vector<std::uint32_t> renumbered_;
  PackedMesh mesh_;
};

}  // namespace

PackedMesh Pack(const MeshData& data) { return Packer(data).Run(); }

}  // namespace vow
