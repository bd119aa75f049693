/*
 * Plays the entrance lines in order and then two rounds of choice. All four answers run through
 * Reply and differ only in the panel it hides, the bubble it plays and the action it runs last,
 * which either ends the day or shows the next object.
 */
#include "game/ceremony/special/LiarManEvent.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/shapes/Staging.h"

namespace vow {
namespace {

void EndDay() { LevelManager::instance->NextLevel(); }

}  // namespace

void LiarManEvent::Accept1() { StartRoutine(Reply(chooseUi1, accept1Bubble, EndDay)); }

void LiarManEvent::Reject1() { StartRoutine(Reply(chooseUi1, reject1Bubble, Showing(chooseUi2))); }

void LiarManEvent::Accept2() { StartRoutine(Reply(chooseUi2, accept2Bubble, EndDay)); }

void LiarManEvent::Reject2() { StartRoutine(Reply(chooseUi2, reject2Bubble, Showing(skipLevel))); }

Routine LiarManEvent::EntranceTalk() {
  co_await Seconds(2);
  for (int i = 0; i < std::ssize(enteranceTalkBaloons); ++i) {
    // Line i belongs to animator i, and each line is awaited before the next begins.
    co_await Say({At(anims, i)}, enteranceTalkBaloons[i], {}, talkTimer);
  }
  co_await Seconds(1);
  chooseUi1->Show();
}

Routine LiarManEvent::Reply(Ref<Object> panel, Ref<Object> bubble, Action then) {
  panel->Hide();
  co_await Seconds(0.3f);
  // Index 1 speaks every reply, so CheckWiring wants two animators even if there is just one
  // entrance line.
  co_await Say({At(anims, 1)}, bubble, {}, kReplySeconds);
  co_await Seconds(0.5f);
  // Comes about 0.3 + 3.5 + 0.5 = 4.3 seconds after the answer.
  then();
}

void LiarManEvent::CheckWiring(Wiring& wiring) const {
  wiring.Holds(anims.size() >= enteranceTalkBaloons.size() && anims.size() >= 2,
               "a speaker for each entrance line, and the groom second");
  for (const Ref<Animator>& anim : anims) wiring.Gesture(anim, "Talk");
}

}  // namespace vow
