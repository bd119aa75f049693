/*
 * Plays the opening as one routine in which each stage is awaited before the next, so the couples
 * are shown and the judging starts after the third line and the fade. The line lengths come from
 * the header's constants, which CheckWiring also passes along with the matching bubble and clip.
 */
#include "game/minigames/investigation/horoscope/WeddingHoroscopeController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Wiring.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/investigation/horoscope/HoroscopeCoupleController.h"

namespace vow {

void WeddingHoroscopeController::TalkSound(const AudioClip& clip) { TalkSoundOrRepeat(TalkerSource, clip); }

Routine WeddingHoroscopeController::WitchStartAndWalk() {
  co_await Seconds(2);
  co_await WalkIn(witch, witchAnim, walkPose->Position(), 3, 2.5f);
  // Her gesture stays on through all three lines.
  const Speaker her{witchAnim, TalkerSource};
  co_await Say(her, talkBubble, clip1, kTalk1Seconds, Hold::KeepTalking);
  co_await Say(her, talkBubble2, clip2, kTalk2Seconds, Hold::KeepTalking);
  // Without KeepTalking, since no further line follows that the gesture has to bridge.
  co_await Say(her, talkBubble3, clip3, kTalk3Seconds);
  co_await Seconds(1);
  co_await FadeSwap(2.5f, 1);
  witch->Hide();
  for (const Ref<Object>& couple : couples) couple->Show();
  co_await Seconds(2);
  controller->SetEnabled(true);
  // The controller also calls this step itself a second after starting. Whichever call comes first
  // walks the couple up, and the other does nothing.
  controller->MoveCouple();
}

void WeddingHoroscopeController::CheckWiring(Wiring& wiring) const {
  wiring.Need(witch, "witch");
  wiring.Need(walkPose, "walkPose");
  wiring.Need(controller, "controller");
  wiring.Line(talkBubble, clip1, kTalk1Seconds, "talkBubble");
  wiring.Line(talkBubble2, clip2, kTalk2Seconds, "talkBubble2");
  wiring.Line(talkBubble3, clip3, kTalk3Seconds, "talkBubble3");
  for (const char* gesture : {"Walk", "Talk"}) wiring.Gesture(witchAnim, gesture);
  wiring.Holds(couples.size() == 2, "two couples");
}

}  // namespace vow
