#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"

namespace vow {

/// The toss: a look at the one who should catch, then the reticle, the hand and the stick. The first catch decides
/// the day. Build it disabled.
class BouqetTossController : public Behaviour {
 public:
  static constexpr float kPanelSeconds = 3;  ///< From the catch to the win or fail panel.

  static inline Ref<BouqetTossController> instance;

  bool isGameStart = false;  ///< Throwing is allowed.
  Ref<Object> aimUI;         ///< The reticle.
  Ref<Object> hand;          ///< The throwing hand.
  Ref<Object> camTuto;       ///< On the one who should catch.
  Ref<Object> tutoUI;        ///< Who that is.
  Ref<Object> joystick;
  Ref<Object> orjTuto;  ///< How to steer and throw; goes at the first press.

  /// The day's ending, taken by the first catch only.
  void Win() { End(true); }
  void Fail() { End(false); }
  bool Decided() const { return decided_.Taken(); }
  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine Tutorial();
  void End(bool won);

  Once decided_;
};

}  // namespace vow
