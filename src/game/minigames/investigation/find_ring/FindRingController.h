#pragma once

#include "game/minigames/investigation/asking/BrideAsksForHelp.h"

namespace vow {

class XRayController;

/// The lost ring's day: a bride asks for help, and the view fades to where she lost it, to be searched with the lens.
class FindRingController : public BrideAsksForHelp {
 public:
  static constexpr float kTalk1Seconds = 4.5f, kTalk2Seconds = 3;

  Ref<XRayController> xray;  ///< Disabled at first.

  FindRingController() : BrideAsksForHelp(kTalk1Seconds, kTalk2Seconds) {}

  /// The intro, once: it starts with the level.
  void StartAndWalk() { intro_.Start(*this, &FindRingController::ManStartAndWalk); }
  Routine ManStartAndWalk() { return WalkInAndAsk(); }

 private:
  void OnStart() override { StartAndWalk(); }
  Ref<Behaviour> Rules() const override;
};

}  // namespace vow
