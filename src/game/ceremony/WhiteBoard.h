#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace vow {

/// The sheet that is signed. Its object has a renderer and a surface collider, and is tagged "wb".
class WhiteBoard : public Behaviour {
 public:
  Vec2 textureSize{2048, 2048};
  Material _material;

  Texture texture;

  /// Makes it all white.
  void NewTexture();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { NewTexture(); }
};

/// The pen. While it is shown, it inks the board under a held pointer.
class WhiteBoardMarker : public Behaviour {
 public:
  Ref<Object> tip;              ///< The colour of its material is that of the ink.
  int penSize = 5;              ///< The side of a block of ink, in texels.
  Ref<WhiteBoard> _whiteboard;  ///< The first board touched, unless linked.

  void Clear();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { lastTouchPos_.reset(); }
  void Draw();
  void Stroke(glm::ivec2 from, glm::ivec2 to) const;

  Texel ink_;
  std::optional<glm::ivec2> lastTouchPos_;  ///< The last block's corner, while a stroke is open.
  Quat lastTouchRot_{1, 0, 0, 0};
};

}  // namespace vow
