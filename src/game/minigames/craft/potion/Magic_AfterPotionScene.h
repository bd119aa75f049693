#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace vow {

class Magic_References;
class MeshRenderer;

/// The ending: the bride carries the brew to her groom and pours it over him. The right potion makes him handsome and
/// wins; any other turns him into a frog.
class Magic_AfterPotionScene : public Behaviour {
 public:
  /// Its steps, in seconds.
  static constexpr float kLookSeconds = 2, kFaceSeconds = 0.5f, kWalkSeconds = 2, kTurnSeconds = 0.25f;
  static constexpr float kStopSeconds = 1, kPourSeconds = 2, kPanelSeconds = 1.5f;

  Ref<Magic_References> references;
  std::vector<Ref<Object>> handsomeParts, allParts;
  Ref<Object> man, frog;
  Ref<MeshRenderer> tube;  ///< The bottle she carries, which shows what she brewed.
  Ref<Object> correctVfx, falseVfx;
  Ref<Object> pourTargetPos;
  Ref<Object> woman;  ///< Her first child carries her animator.

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  Routine Ending(bool right);
};

}  // namespace vow
