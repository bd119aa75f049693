#pragma once

#include <deque>
#include <optional>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/Portrait.h"
#include "engine/render/backend/PackedMesh.h"

namespace vow {

/// A mesh instance with its level of detail chosen and its joints posed.
struct PosedMesh {
  const MeshInstance* instance = nullptr;
  const PackedMesh* packed = nullptr;
  const std::vector<Mat4>* joints = nullptr;  ///< To the world. Null when it is rigid.
  Extent extent;                              ///< In the world.
};

/// Everything that goes into one picture of the world. It points into the scene, so it holds for one frame only.
struct Shot {
  DrawList list;
  Mat4 worldToClip{1};
  float halfHeight = 1;  ///< Metres that half of a 9:16 screen spans, one metre away.
  std::optional<Detail> detail;
  Light light;
  Color backgroundTop = kBlack;
  Color backgroundBottom = kBlack;

  // Filled in by the MeshStore.
  std::vector<PosedMesh> posed;
  std::unordered_map<const Skeleton*, std::vector<Mat4>> joints;
  std::deque<PackedMesh> deformed;

  /// What suits a mesh that is placed by `world` and whose nearest part is `distance` away.
  Detail DetailAt(float distance, const Mat4& world) const;
};

/// The running scene and the persistent objects. Without a camera it holds only the screen's canvases.
Shot ShootScreen();
Shot ShootPortrait(const Portrait& portrait);
/// A scene that is not running yet, through the main camera that it holds.
Shot ShootBuiltScene(Object& root);

/// Calls `use(const Texture&)` for each texture that `material` has.
template <class Use>
void ForEachTexture(const Material& material, Use&& use) {
  if (material.texture) use(material.texture);
  for (const Overlay& overlay : material.overlays) {
    if (overlay.texture) use(overlay.texture);
  }
}

}  // namespace vow
