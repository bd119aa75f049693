/*
 * Keeps a toggle's state, marks and group in step, and tells the listeners last, when the new
 * state is already in place.
 */
#include "engine/ui/Control.h"

#include "engine/ui/ToggleGroup.h"

namespace vow {

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  if (on && group_) group_->TurnOffAllBut(*this);
  on_ = on;
  ShowMarks();
  onValueChanged(on);
}

void Toggle::Clicked() {
  // Where a group forbids switching off, a click on the toggle that is on changes nothing.
  if (on_ && group_ && !group_->allowSwitchOff) return;
  SetOn(!on_);
}

void Toggle::ShowMarks() {
  if (onMark) onMark->SetActive(on_);
  if (offMark) offMark->SetActive(!on_);
}

}  // namespace vow
