#pragma once

#include "game/minigames/investigation/asking/BrideAsksForHelp.h"

namespace vow {

class CheaterBusterController;

/// The sneak's day: a bride fears her groom is cheating, and behind a fade the heroine follows him.
class CheaterBusterLevelController : public BrideAsksForHelp {
 public:
  static constexpr float kTalk1Seconds = 4.5f, kTalk2Seconds = 4.5f;

  Ref<CheaterBusterController> levelControl;  ///< Disabled at first.

  CheaterBusterLevelController() : BrideAsksForHelp(kTalk1Seconds, kTalk2Seconds) {}

  /// The intro, once: it starts with the level.
  void StartAndWalk() { intro_.Start(*this, &CheaterBusterLevelController::WomanStartAndWalk); }
  Routine WomanStartAndWalk() { return WalkInAndAsk(); }

 private:
  void OnStart() override { StartAndWalk(); }
  Ref<Behaviour> Rules() const override;
};

}  // namespace vow
