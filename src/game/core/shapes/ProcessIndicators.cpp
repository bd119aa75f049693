/*
 * Swaps the day banner for a row of step icons and back, and repaints the row at each step.
 */
#include "game/core/shapes/ProcessIndicators.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace vow {

void ProcessIndicators::OnStart() {
  processParent->Show();
  if (dayUi) dayUi->Hide();
}

void ProcessIndicators::Process(int index) {
  const Image& current = *At(indicators, index);
  // Every icon is set again, not just the last one lit, so steps may come in any order.
  for (const Ref<Image>& icon : indicators) {
    const bool lit = icon.Get() == &current;
    icon->picture = lit ? selectedBG : defaultBG;
    tween::Scale(icon->GetObject(), lit ? kCurrentScale : 1, kSeconds);
  }
}

void ProcessIndicators::CloseProcess() {
  processParent->Hide();
  if (dayUi) dayUi->Show();
}

}  // namespace vow
