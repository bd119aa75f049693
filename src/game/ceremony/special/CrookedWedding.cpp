#include "game/ceremony/special/CrookedWedding.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

namespace vow {

Routine CrookedWedding::Intro() {
  co_await Entrance();
  co_await Say(Groom(), manTalkBubble, mafiaclip1, kOpening1Seconds, Hold::KeepTalking);
  co_await Say(Groom(), manTalkBubble2, mafiaclip2, kOpening2Seconds);
  NarrativeUI1->Show();
}

void CrookedWedding::GroomLeaves() const { WalkOut(*man, *manAnim, *mafiaGoTransform, 2); }

Routine CrookedWedding::BothLeave() {
  GroomLeaves();
  co_await Seconds(0.2f);
  WalkOut(*woman, *womanAnim, *mafiaGoTransform, 3);
}

}  // namespace vow
