#pragma once

#include "game/runner/RunnerStop.h"

namespace vow {

class Animator;

/// A present that opens. Its panel must offer the way on.
class Runner_GiftPackage : public BobbingStop {
 public:
  Ref<RunnerPart> runnerPart;
  Ref<Object> cam, uiPanel;
  Ref<Object> theModel;  ///< Its animator has the trigger "Open".

  void Interact() override { StartRoutine(Delay()); }
  void Effect() override { Bob(*theModel, 0.1f); }
  /// For a button of the panel: puts the panel and the box away, and walks on.
  void WalkOn();

 private:
  Routine Delay();
};

/// Opens the liar quiz.
class Runner_Quiz : public BobbingStop {
 public:
  Objects openingUi;  ///< Shown again when the walk goes on.
  Ref<RunnerPart> runnerPart;
  Ref<PathFollower> pathFollower;
  Ref<Object> cam, quizPanel, theModel;

  void Interact() override { StartRoutine(Delay()); }
  void Effect() override { Bob(*theModel, 0.1f); }
  void Exit() { StartRoutine(ExitDelay()); }

 private:
  Routine Delay();
  Routine ExitDelay();
};

/// Sees the heroine through the doors, and hands the day over to the hall.
class Runner_Finish : public Behaviour, public Runner_IInteractable {
 public:
  Ref<Object> finishCam;
  Ref<Object> weddingPart;  ///< Hidden; begins by itself when it is shown.
  Ref<Object> runnerPart;   ///< All of the walk but the followers.
  Ref<Animator> door;       ///< Has the trigger "Open".
  Ref<RunnerPart> runnerPartRef;

  void Interact() override { StartRoutine(Delay()); }

 private:
  void OnStart() override;
  Routine Delay();
};

}  // namespace vow
