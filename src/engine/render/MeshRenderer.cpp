/*
 * Queues one draw of the mesh, placed by the skeleton's object if there is one, otherwise by its
 * own.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace vow {

void MeshRenderer::Submit(DrawList& list) const {
  if (!mesh) return;
  const Object& anchor = skeleton ? skeleton->GetObject() : GetObject();
  list.meshes.push_back({.mesh = &mesh, .materials = materials, .world = anchor.WorldMatrix(), .renderer = this});
}

}  // namespace vow
