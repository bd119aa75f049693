#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class MeshRenderer;

/// Scrolls the stars of a backdrop upward: its own renderer's first material, on a repeating texture.
class SpaceMaterial : public Behaviour {
 public:
  float speed = 1;  ///< Texture units a second.

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<MeshRenderer> material_;
};

}  // namespace vow
