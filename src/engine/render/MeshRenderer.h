#pragma once

#include <optional>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Skeleton.h"

namespace vow {

/// Draws a mesh. Any field may change at any time; batching looks after itself.
class MeshRenderer : public Drawable {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(Mesh shape, std::vector<Material> slots = {{}})
      : mesh(std::move(shape)), materials(std::move(slots)) {}
  MeshRenderer(Mesh shape, Color color) : mesh(std::move(shape)), materials{{.color = color}} {}

  Mesh mesh;
  std::vector<Material> materials{{}};  ///< By Vertex::slot. A slot past the list is plain white.
  /// When set, the mesh follows its joints and takes no notice of this object's pose.
  Ref<Skeleton> skeleton;
  bool castsShadow = true;
  std::optional<Detail> detail;  ///< When unset, chosen by its size on the screen.
  /// Reshapes a copy of the mesh for each drawn frame: waves, a flag. It should stay about the same size.
  std::function<void(MeshData&)> deform;

  void Submit(DrawList& list) const override;
};

}  // namespace vow
