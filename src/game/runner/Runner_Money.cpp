/*
 * Touching the coin creates a separate effect object, then shrinks the coin away and plays its
 * sound. The effect sends its icons off one after another, and each flight pays on landing.
 */
#include "game/runner/Runner_Money.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "game/core/money/MoneyManager.h"

namespace vow {

void Runner_Money::Interact() {
  Instantiate(effect);
  Vanish();
  collectSource->Play();
}

void Runner_MoneyEffect::OnStart() {
  const auto targets = FindAllTagged("MoneyTarget");
  // If no object has the tag, moneyTarget keeps the value it was given beforehand.
  if (!targets.empty()) moneyTarget = targets.front();
  StartRoutine(Delay());
  // Flights start 0.1 s apart and pay after 0.5 s: the 24th starts at 2.4 s and pays at 2.9 s,
  // just before the object goes.
  GetObject().Destroy(3);
}

Routine Runner_MoneyEffect::Delay() {
  for (const auto& icon : moneyUi) {
    icon->Show();
    tween::Scale(*icon, moneyTarget->LocalScale(), 0.5f);
    tween::Rotate(*icon, moneyTarget->LocalEuler(), 0.5f);
    co_await Seconds(0.1f);
    StartRoutine(Fly(icon));
  }
}

Routine Runner_MoneyEffect::Fly(Ref<Object> icon) {
  const Vec3 home = icon->LocalPosition();
  tween::Jump(*icon, moneyTarget->Position(), 1, 1, 0.5f);
  co_await Seconds(0.5f);
  MoneyManager::instance->IncreaseMoney(1);
  tween::Scale(*icon, 0, 0.15f).Ease(Ease::InBack);
  co_await Seconds(0.15f);
  icon->Hide();
  icon->SetLocalPosition(home);
  icon->SetLocalScale(0);
}

}  // namespace vow
