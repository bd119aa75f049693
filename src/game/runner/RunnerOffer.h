#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"

namespace vow {

/// A card after a talking stop that offers a minigame played inside the walk. It sits on the card and is answered
/// once: the first of its two buttons to be pressed wins, and later presses of either do nothing.
class RunnerOffer : public Behaviour {
 public:
  static constexpr float kShrinkSeconds = 0.5f;
  static constexpr float kFadeSeconds = 2, kFadedSeconds = 1;

  /// The card shrinks away, and behind the fade the minigame takes the walk's place, which stays halted.
  void Accept();
  /// The walk goes on at once.
  void Reject();

 protected:
  virtual Ref<Object> Level() const = 0;

 private:
  void CheckWiring(Wiring& wiring) const override;
  Routine AcceptDelay();

  Once answered_;
};

/// The shave.
class FindRing_GroomShave : public RunnerOffer {
 public:
  Ref<Object> shaveLevel;

 protected:
  Ref<Object> Level() const override { return shaveLevel; }
};

/// The tattoo.
class BabyFind_TattoOptions : public RunnerOffer {
 public:
  Ref<Object> tattoLevel;

 protected:
  Ref<Object> Level() const override { return tattoLevel; }
};

}  // namespace vow
