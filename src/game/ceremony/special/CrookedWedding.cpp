/*
 * Supplies the shared opening and exits of the crooked weddings. A derived class provides
 * Entrance, after which the groom speaks two lines and the first choice appears; what follows a
 * choice is left to the derived class, which can use the exits here.
 */
#include "game/ceremony/special/CrookedWedding.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Wiring.h"

namespace vow {

Routine CrookedWedding::Intro() {
  co_await Entrance();
  // The gesture is held across to the second line, which ends it.
  co_await Say(Groom(), manTalkBubble, mafiaclip1, kOpening1Seconds, Hold::KeepTalking);
  co_await Say(Groom(), manTalkBubble2, mafiaclip2, kOpening2Seconds);
  NarrativeUI1->Show();
}

void CrookedWedding::GroomLeaves() const { WalkOut(*man, *manAnim, *mafiaGoTransform, 2); }

Routine CrookedWedding::BothLeave() {
  // Neither walk is awaited: the bride starts 0.2 seconds after the groom, and the routine then
  // ends while both are still walking.
  GroomLeaves();
  co_await Seconds(0.2f);
  WalkOut(*woman, *womanAnim, *mafiaGoTransform, 3);
}

void CrookedWedding::CheckWiring(Wiring& wiring) const {
  wiring.Need(man, "man");
  wiring.Need(woman, "woman");
  wiring.Need(mafiaSource, "mafiaSource");
  wiring.Need(womanSource, "womanSource");
  wiring.Line(manTalkBubble, mafiaclip1, kOpening1Seconds, "manTalkBubble");
  wiring.Line(manTalkBubble2, mafiaclip2, kOpening2Seconds, "manTalkBubble2");
  // The opening does not use bubbles 3 to 5, yet every derived wedding has to link them unless it
  // overrides this check.
  wiring.Need(manTalkBubble3, "manTalkBubble3");
  wiring.Need(manTalkBubble4, "manTalkBubble4");
  wiring.Need(manTalkBubble5, "manTalkBubble5");
  wiring.Need(NarrativeUI1, "NarrativeUI1");
  wiring.Need(NarrativeUI2, "NarrativeUI2");
  wiring.Need(mafiaGoTransform, "mafiaGoTransform");
  wiring.Gesture(manAnim, "Talk");
  wiring.Gesture(manAnim, "Walk");
  wiring.Gesture(manAnim, "Evil");
  wiring.Gesture(womanAnim, "Talk");
  wiring.Gesture(womanAnim, "Walk");
  wiring.Gesture(womanAnim, "Cry");
}

}  // namespace vow
