#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "game/core/shapes/Once.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class BabyDNALevelController;

/// The cover over the DNA report, scratched off while the finger is held. Each frame of a press leaves a stamp that
/// paints into the cover; the cells that the finger passes over are counted off, and when few are left the report is
/// read. Built disabled; the level controller enables it.
class ScratchDNA : public Behaviour {
 public:
  /// The report is read once this many cells or fewer are left.
  static constexpr int kCellsLeftWhenDone = 5;
  /// Metres from the camera to each stamp, and so to where the notebook lies.
  static constexpr float kScratchDepth = 1.324f;

  Ref<BabyDNALevelController> levelController;
  Template maskPrefab;  ///< One stamp, made a child of `defter`.
  Ref<Object> defter;   ///< The notebook's cover surface.
  bool isPressed = false;
  Objects triggerList;  ///< The cover's cells, tagged "Trigger". More than kCellsLeftWhenDone.
  Ref<Object> tutorial, tutorialHand;
  Ref<Object> topSecretSprite;
  Ref<AudioSource> source;
  Ref<HapticSource> hapticSource;
  bool control = false;  ///< The scratch is done and the verdict has been started.

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void TakeCellUnderFinger();
};

}  // namespace vow
