#include "game/minigames/action/stealth_escape/SpaceMaterial.h"

#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"

namespace vow {

void SpaceMaterial::OnStart() { material_ = GetObject().Get<MeshRenderer>(); }

void SpaceMaterial::OnUpdate() {
  float& offset = material_->materials[0].uvOffset.y;
  // The texture repeats, so a whole unit looks the same and the offset stays small and exact.
  offset = std::fmod(offset + speed * Time().delta, 1.0f);
}

}  // namespace vow
