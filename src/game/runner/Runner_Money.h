#pragma once

#include "engine/scene/Scene.h"
#include "game/runner/RunnerStop.h"

namespace vow {

class AudioSource;

/// A coin, picked up in passing.
class Runner_Money : public BobbingStop {
 public:
  Template effect;  ///< Makes a Runner_MoneyEffect.
  Ref<AudioSource> collectSource;

  void Interact() override;
  void Effect() override { Bob(GetObject(), 0.4f); }
};

/// Flies its icons to the object tagged "MoneyTarget", and pays 1 as each lands. It lives for 3 s: time for 24.
class Runner_MoneyEffect : public Behaviour {
 public:
  Objects moneyUi;  ///< Hidden at first.
  Ref<Object> moneyTarget;

 private:
  void OnStart() override;
  Routine Delay();
  Routine Fly(Ref<Object> icon);
};

}  // namespace vow
