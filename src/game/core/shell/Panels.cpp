/*
 * Pops panels in and out by scale, and closes them after a reading time. UI_Anims keeps the pose
 * from its creation, since its own tweens leave the scale at 0.
 */
#include "game/core/shell/Panels.h"

#include "engine/tween/Tween.h"

namespace vow {

void UI_Anims::OnEnable() {
  if (anims == Anims::scale) StartRoutine(PopIn());
}

Routine UI_Anims::PopIn() {
  // Shrinking comes before the wait, or the panel would stand at full size during the delay.
  GetObject().SetLocalScale(0);
  co_await Seconds(delay);
  tween::Scale(GetObject(), start_.scale, 1).Ease(Ease::OutBack).Unscaled();
}

Routine UI_Anims::Deactivate() {
  // Another component may run this routine, and outlive the panel.
  const Ref<UI_Anims> self = this;
  co_await Seconds(delay);
  if (!self) co_return;
  tween::Scale(GetObject(), 0, 0.25f).Ease(Ease::InBack).OnComplete(*this, [this] {
    GetObject().SetLocalPosition(start_.position);
    GetObject().Hide();
  });
}

void InfoPanelController::OnEnable() {
  if (autoClose) StartRoutine(CloseAfterReading());
}

void InfoPanelController::OpenPanel() {
  // This guard also keeps a second call from starting another countdown on an open panel.
  if (panel->IsShown()) return;
  panel->Show();
  StartRoutine(CloseAfterReading());
}

Routine InfoPanelController::CloseAfterReading() {
  co_await Seconds(readTime);
  // This ends when the shrinking starts, not when the panel is hidden 0.25 seconds later.
  co_await panel->Get<UI_Anims>().Deactivate();
}

}  // namespace vow
