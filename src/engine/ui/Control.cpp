#include "engine/ui/Control.h"

namespace vow {

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  ShowMarks();
  onValueChanged(on);
}

void Toggle::ShowMarks() {
  if (onMark) onMark->SetActive(on_);
  if (offMark) offMark->SetActive(!on_);
}

}  // namespace vow
