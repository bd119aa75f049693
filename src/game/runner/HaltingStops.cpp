/*
 * Runs three stops that interrupt the walk. The gift and the quiz halt it, show a panel and resume
 * it when the panel is left; the finish ends it and brings in the wedding part.
 */
#include "game/runner/HaltingStops.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/camera/PathFollower.h"
#include "game/core/flow/LevelManager.h"
#include "game/runner/RunnerPart.h"
#include "game/runner/Runner_Follow.h"

namespace vow {

Routine Runner_GiftPackage::Delay() {
  HaltWalk(*cam);
  LogInfo("Gift");
  co_await Seconds(1.7f);
  theModel->Get<Animator>().SetTrigger("Open");
  co_await Seconds(1.25f);
  uiPanel->Show();
}

void Runner_GiftPackage::WalkOn() {
  uiPanel->Hide();
  cam->Hide();
  Vanish();
  ResumeWalk(*runnerPart, *runnerPart->follower, runnerPart->allUi);
}

Routine Runner_Quiz::Delay() {
  // The quiz box goes at once, whereas the gift stays until WalkOn because its model still has to
  // open.
  Vanish();
  HaltWalk(*cam);
  LogInfo("Quiz");
  co_await Seconds(1);
  quizPanel->Show();
}

Routine Runner_Quiz::ExitDelay() {
  cam->Hide();
  co_await Seconds(1.5f);
  ResumeWalk(*runnerPart, *pathFollower, openingUi);
}

void Runner_Finish::OnStart() { runnerPartRef = Require<RunnerPart>(); }

Routine Runner_Finish::Delay() {
  // Disabled before the gait is set, so that no later update turns a held finger back into
  // jogging.
  runnerPartRef->SetEnabled(false);
  runnerPartRef->SetGait(true, false);
  runnerPartRef->Dismiss(runnerPartRef->allUi);
  finishCam->Show();
  co_await Seconds(1.3f);
  door->SetTrigger("Open");
  co_await Seconds(1.5f);
  LevelManager::instance->UseFade(2);
  for (const auto& follower : runnerPartRef->followers) follower->lookAt = true;
  co_await Seconds(1);
  weddingPart->Show();
  co_await Seconds(0.1f);
  runnerPartRef->FinishStop();
  for (const auto& follower : runnerPartRef->followers) {
    follower->SetEnabled(false);
    follower->SetStartPose();
  }
  runnerPart->Hide();
}

}  // namespace vow
