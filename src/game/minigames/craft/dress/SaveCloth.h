#pragma once

#include <array>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"

namespace vow {

/// Puts one of the dress day's fabrics on a bride.
class FabricWearer : public Behaviour {
 public:
  static constexpr int kFabricCount = 3;
  static constexpr int kFabricSlot = 1;
  /// The saved choice.
  static constexpr const char* kFabricKey = "WomanDressMinigame";

  std::vector<Ref<MeshRenderer>> charClothRenderer;  ///< Her dress.
  std::array<Material, kFabricCount> fabricMaterial;
  Color redColor;  ///< The first fabric's tint.

 protected:
  /// A number that is no fabric's changes nothing.
  void Wear(int fabric);
};

/// On the bride in later days: she wears the fabric that was chosen, or the first if none was.
class SaveCloth : public FabricWearer {
 private:
  void OnStart() override;
};

}  // namespace vow
