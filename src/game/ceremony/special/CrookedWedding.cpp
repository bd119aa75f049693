#include "game/ceremony/special/CrookedWedding.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

namespace vow {

Routine CrookedWedding::Intro() {
  co_await Entrance();
  co_await GroomLine(manTalkBubble, mafiaclip1).KeepTalking().For(5);
  co_await GroomLine(manTalkBubble2, mafiaclip2).For(6);
  NarrativeUI1->Show();
}

TalkLine CrookedWedding::GroomLine(Ref<Object> bubble, const AudioClip& clip, const char* gesture) const {
  return TalkLine(bubble, manAnim, gesture).Voice(mafiaSource, clip);
}

TalkLine CrookedWedding::BrideLine(Ref<Object> bubble, const AudioClip& clip) const {
  return TalkLine(bubble, womanAnim).Voice(womanSource, clip);
}

void CrookedWedding::GroomLeaves() const { WalkOut(*man, *manAnim, *mafiaGoTransform, 2); }

Routine CrookedWedding::BothLeave() {
  GroomLeaves();
  co_await Seconds(0.2f);
  WalkOut(*woman, *womanAnim, *mafiaGoTransform, 3);
}

}  // namespace vow
