/*
 * Gives visitors a shared entrance: a walk up, two spoken lines and the change to the hall.
 * StrollAndTalk runs it whole, while a subclass with its own staging can call WalkUp and OpenHall
 * around its own lines, as PolicePart does.
 */
#include "game/ceremony/special/VisitorIntro.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Wiring.h"
#include "game/ceremony/NotebookController.h"
#include "game/core/shapes/Staging.h"

namespace vow {

Routine VisitorIntro::StrollAndTalk() {
  co_await WalkUp(3, 2.5f);
  co_await Say({manAnim, source, "Talk1"}, talkBubble, clip1, talk1Seconds);
  co_await Say({manAnim, source, "Talk2"}, talkBubble2, clip2, talk2Seconds);
  co_await Seconds(1);
  co_await OpenHall();
}

Routine VisitorIntro::WalkUp(float travel, float stride) {
  co_await Seconds(2);
  co_await WalkIn(man, manAnim, walkPose->Position(), travel, stride);
}

Routine VisitorIntro::OpenHall() {
  co_await FadeSwap(2.5f, 1);
  // Nothing from here on waits, so notebook, visitor and couples change in one step after the
  // fade.
  notebook->GetObject().Show();
  notebook->TextUpdate();
  man->Hide();
  ShowAll(couples);
}

void VisitorIntro::CheckWiring(Wiring& wiring) const {
  wiring.Need(man, "man");
  wiring.Need(walkPose, "walkPose");
  wiring.Line(talkBubble, clip1, talk1Seconds, "talkBubble");
  wiring.Line(talkBubble2, clip2, talk2Seconds, "talkBubble2");
  wiring.Gesture(manAnim, "Walk");
}

}  // namespace vow
