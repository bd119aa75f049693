/*
 * Repaints the covered parts' first slot whenever PremiumPicker's Choose calls Apply.
 */
#include "game/core/shapes/MaterialPicker.h"

#include "engine/render/MeshRenderer.h"

namespace vow {

void MaterialPicker::Apply(int option) {
  for (MeshRenderer* part : Covered()) At(part->materials, 0) = textures[option];
}

}  // namespace vow
