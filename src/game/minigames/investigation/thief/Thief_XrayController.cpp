#include "game/minigames/investigation/thief/Thief_XrayController.h"

#include "game/core/shapes/DragAtDepth.h"
#include "game/core/shapes/LevelPointer.h"

namespace vow {

Routine Thief_XrayController::CanMoveDelay() {
  co_await Seconds(kStill);
  canMove = true;
}

void Thief_XrayController::OnUpdate() {
  if (!canMove) return;
  Object& lens = GetObject();
  const PointerState pointer = LevelPointer();
  if (pointer.down) offset = lens.Position() - GetMouseWorldPos(lens);
  if (!pointer.held) return;
  if (tut) tut->Hide();
  // The lens centres under the finger; it is wide enough to be seen round it.
  lens.SetPosition(FollowStep(lens.Position(), GetMouseWorldPos(lens), kFollowRate));
}

}  // namespace vow
