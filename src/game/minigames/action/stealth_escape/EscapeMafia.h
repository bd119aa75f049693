#pragma once

#include "game/minigames/action/stealth_escape/EscapeWalker.h"

namespace vow {

/// The heroine sneaking out of the hideout after the fist fight. Takes input from its start, which is when the fight's
/// hand-over shows it.
class EscapeMafia : public EscapeWalker {
 public:
  /// From the end of the walk to its panel.
  static constexpr float kEndSeconds = 2.5f;

  Ref<Object> charMeshWoman;  ///< The heroine herself, who turns and walks.

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { isGameStart = true; }
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void Caught() override;
  /// Stands still with the camera that watches the end.
  void Stop();
};

}  // namespace vow
