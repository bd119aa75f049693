/*
 * Turns a held finger into stamps on the cover and counts off the cells it passes. OnUpdate looks
 * at the count before the input, so a cell taken in one frame can end the scratching in the next.
 * `control` makes the call to the level controller happen once and refuses new presses, though a
 * stroke already under way goes on.
 */
#include "game/minigames/investigation/dna/ScratchDNA.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Wiring.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/core/shapes/Names.h"
#include "game/core/shapes/PointedAt.h"
#include "game/minigames/investigation/dna/BabyDNALevelController.h"

namespace vow {

void ScratchDNA::OnStart() { tutorial->Show(); }

void ScratchDNA::OnUpdate() {
  // With 6 cells, taking one leaves 5, and the next update reports the scratch done.
  if (int(triggerList.size()) <= kCellsLeftWhenDone && !control) {
    control = true;
    levelController->ScratchDone();
    topSecretSprite->Hide();
  }
  const PointerState pointer = LevelPointer();
  // A release always stops the sound, or a stroke that took the last cell would scratch on for ever.
  if (pointer.up) {
    isPressed = false;
    source->Stop();
    hapticSource->Stop();
  }
  if (triggerList.empty()) return;

  // `isPressed` is set further down, so stamps begin on the frame after the press, although a cell
  // can go on the press itself.
  if (isPressed) {
    Object& stamp = maskPrefab(*defter);
    stamp.SetPosition(Camera::Main().ScreenToWorld(pointer.position, kScratchDepth));
  }
  if (pointer.held) TakeCellUnderFinger();
  if (pointer.down && !control) {
    isPressed = true;
    source->Play();
    hapticSource->Play();
  }
}

void ScratchDNA::TakeCellUnderFinger() {
  const Ref<Object> cell = PointedAt(kCoverCellTag);
  // Only the cover's own cells go: anything else tagged the same is left alone.
  const auto found = std::ranges::find(triggerList, cell);
  if (!cell || found == triggerList.end()) return;
  // The hints stay until a cell is really taken; a press that misses leaves them up.
  tutorial->Hide();
  tutorialHand->Hide();
  triggerList.erase(found);
  cell->Destroy();
}

void ScratchDNA::CheckWiring(Wiring& wiring) const {
  wiring.Need(levelController, "levelController");
  wiring.Need(defter, "defter");
  wiring.Need(tutorial, "tutorial");
  wiring.Need(tutorialHand, "tutorialHand");
  wiring.Need(topSecretSprite, "topSecretSprite");
  wiring.Need(source, "source");
  wiring.Need(hapticSource, "hapticSource");
  wiring.Holds(bool(maskPrefab), "a stamp to make");
  // With 5 cells or fewer the first update would report the scratch done.
  wiring.Holds(int(triggerList.size()) > kCellsLeftWhenDone, "more cells than are left when done");
  for (const Ref<Object>& cell : triggerList) wiring.Tagged(cell, kCoverCellTag);
}

}  // namespace vow
