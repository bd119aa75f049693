#pragma once

#include <array>
#include <vector>

#include "engine/render/Material.h"
#include "game/core/shapes/PremiumPicker.h"

namespace vow {

class MeshRenderer;

/// A picker of three papers or fabrics: the chosen material goes in the first slot of each part that it covers.
class MaterialPicker : public PremiumPicker {
 public:
  std::array<Material, kOptions> textures;

  void Texture1() { Pick(0); }
  void Texture2() { Pick(1); }
  void Texture3() { Pick(kPremium); }
  void ConfirmBTN() { Confirm(); }

 protected:
  /// The parts that the material covers.
  virtual std::vector<MeshRenderer*> Covered() const = 0;

 private:
  void Apply(int option) final;
};

}  // namespace vow
