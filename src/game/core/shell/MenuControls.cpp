/*
 * Keeps menu controls in step with their state: the arrows follow the list's position every frame,
 * the ticks follow the chosen one, and the lock is judged once, at start.
 */
#include "game/core/shell/MenuControls.h"

#include "engine/ui/ScrollView.h"
#include "game/core/flow/LevelManager.h"

namespace vow {

void HorizontallRoll::OnUpdate() {
  const float position = GetObject().Get<ScrollView>().NormalizedPosition();
  if (position >= 1) up->interactable = false;
  if (position <= 0) down->interactable = false;
  // Between 0 and 0.01, and between 0.99 and 1, an arrow keeps its last state, so it does not
  // flicker near an end.
  if (position > 0.01f) down->interactable = true;
  if (position < 0.99f) up->interactable = true;
}

void HorizontallRoll::ScrollBy(float step) {
  auto& list = GetObject().Get<ScrollView>();
  list.SetNormalizedPosition(list.NormalizedPosition() + step);
}

void LocalizationManager::SelectUI(Ref<Object> selected) {
  for (const Ref<Object>& mark : tick) mark->SetActive(mark == selected);
}

void ShopButtonManagers::OnStart() {
  const int lastLockedLevel = dress ? 5 : 11;
  if (LevelManager::instance->currentLevel <= lastLockedLevel) return;
  button->interactable = true;
  kilit->Hide();
  text->Hide();
}

}  // namespace vow
