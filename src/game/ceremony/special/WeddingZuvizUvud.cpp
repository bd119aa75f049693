/*
 * Runs a talk with three choice panels, where each answer hides its panel and starts a routine
 * that speaks some of the twelve lines. The two answers of a panel open the same next panel, so
 * the paths split and join again. The last pair is the verdict: both end in Leave, which updates
 * the hall's counts and calls for the next couple.
 */
#include "game/ceremony/special/WeddingZuvizUvud.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/ceremony/WeddingPart.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"

namespace vow {

// The panel goes first, so that it is not left open under the reply. The reply is a member
// routine, called on this object and then started.
void WeddingZuvizUvud::Answer(Object& panel, Reply reply) {
  panel.Hide();
  StartRoutine((this->*reply)());
}

// The speed-up was offered for the talk before the verdict. Ending it here hides the button and
// plays the kiss or the throw at normal speed.
void WeddingZuvizUvud::Decide(Reply reply) {
  Answer(*narrativeUI3, reply);
  GameManager::instance->SpeedTimeEnd();
}

// Line numbers count from 1, as the bubbles do, and must lie in 1 to 12, since nothing checks
// them. {4, 5} picks indexes 3 and 4: bubbles 4 and 5, their clips, and waits of 2.5 and 2 s. The
// three tables must keep the same order and length. This is a plain function that hands back the
// routine of SayInTurn for the caller to await.
Routine WeddingZuvizUvud::Speak(const char* gesture, std::vector<int> lines) const {
  const Ref<Object> bubbles[] = {manBubble1, manBubble2, manBubble3, manBubble4,  manBubble5,  manBubble6,
                                 manBubble7, manBubble8, manBubble9, manBubble10, manBubble11, manBubble12};
  const AudioClip clips[] = {clip1, clip2, clip3, clip4, clip5, clip6, clip7, clip8, clip9, clip10, clip11, clip12};
  constexpr float seconds[] = {kTalk1Seconds, kTalk2Seconds,  kTalk3Seconds,  kTalk4Seconds,
                               kTalk5Seconds, kTalk6Seconds,  kTalk7Seconds,  kTalk8Seconds,
                               kTalk9Seconds, kTalk10Seconds, kTalk11Seconds, kTalk12Seconds};
  std::vector<Ref<Object>> said;
  std::vector<AudioClip> voices;
  std::vector<float> waits;
  for (const int line : lines) {
    said.push_back(bubbles[line - 1]);
    voices.push_back(clips[line - 1]);
    waits.push_back(seconds[line - 1]);
  }
  return SayInTurn({manAnim, TalkerSource, gesture, true}, said, voices, waits);
}

// The three lines wait 2.5 + 3.5 + 2.5 = 8.5 s in game time, which is why the speed-up is offered
// just before them.
Routine WeddingZuvizUvud::ManStartAndWalk() {
  co_await Seconds(2);
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Speak("Talk", {1, 2, 3});
  narrativeUI1->Show();
}

Routine WeddingZuvizUvud::CantMarry() {
  manAnim->SetTrigger("Sad");
  co_await Speak("SadTalk", {4, 5});
  narrativeUI2->Show();
}

Routine WeddingZuvizUvud::MeetHer() {
  manAnim->SetTrigger("Happy");
  co_await Speak("HappyTalk", {6, 7});
  narrativeUI2->Show();
}

// He listens for 2.5 s without a line, angry at first, and then turns happy to speak.
Routine WeddingZuvizUvud::TalkHer() {
  manAnim->SetTrigger("Angry");
  co_await Seconds(2.5f);
  manAnim->SetTrigger("Happy");
  co_await Speak("HappyTalk", {8});
  narrativeUI3->Show();
}

Routine WeddingZuvizUvud::Freak() {
  manAnim->SetTrigger("Angry");
  co_await Speak("AngryTalk", {9, 10});
  narrativeUI3->Show();
}

Routine WeddingZuvizUvud::Approve() {
  manAnim->SetTrigger("Happy");
  co_await Speak("HappyTalk", {11});
  manAnim->SetTrigger("Kiss");
  co_await Seconds(4);
  Leave(true);
}

Routine WeddingZuvizUvud::Reject() {
  manAnim->SetTrigger("Angry");
  co_await Speak("AngryTalk", {12});
  manAnim->SetTrigger("Throw");
  co_await Seconds(2);
  // Detached first, so that the figure no longer follows the man's hand while it flies. The flight
  // takes 1 s of the 2 s waited before he leaves.
  zuvizUvud->SetParent(nullptr);
  tween::Move(*zuvizUvud, zuvizuvudThrowPose->Position(), 1);
  co_await Seconds(2);
  Leave(false);
}

// The walk out is not awaited, so the hall moves on while he is still leaving. The counts are
// raised before MoveCouple so that it finds them up to date; approving adds to falseCount, and
// rejecting adds nothing.
void WeddingZuvizUvud::Leave(bool married) {
  WalkOut(*man, *manAnim, *rightTransform, 2);

  WeddingPart& hall = *WeddingPart::instance;
  ++hall.coupleNum;
  if (married) ++hall.falseCount;
  hall.MoveCouple();
}

// A further line needs its bubble, clip and wait here as well as in the three tables of Speak.
void WeddingZuvizUvud::CheckWiring(Wiring& wiring) const {
  wiring.Need(rightTransform, "rightTransform");
  wiring.Need(zuvizuvudThrowPose, "zuvizuvudThrowPose");
  wiring.Need(man, "man");
  wiring.Need(zuvizUvud, "zuvizUvud");
  wiring.Line(manBubble1, clip1, kTalk1Seconds, "manBubble1");
  wiring.Line(manBubble2, clip2, kTalk2Seconds, "manBubble2");
  wiring.Line(manBubble3, clip3, kTalk3Seconds, "manBubble3");
  wiring.Line(manBubble4, clip4, kTalk4Seconds, "manBubble4");
  wiring.Line(manBubble5, clip5, kTalk5Seconds, "manBubble5");
  wiring.Line(manBubble6, clip6, kTalk6Seconds, "manBubble6");
  wiring.Line(manBubble7, clip7, kTalk7Seconds, "manBubble7");
  wiring.Line(manBubble8, clip8, kTalk8Seconds, "manBubble8");
  wiring.Line(manBubble9, clip9, kTalk9Seconds, "manBubble9");
  wiring.Line(manBubble10, clip10, kTalk10Seconds, "manBubble10");
  wiring.Line(manBubble11, clip11, kTalk11Seconds, "manBubble11");
  wiring.Line(manBubble12, clip12, kTalk12Seconds, "manBubble12");
  wiring.Need(narrativeUI1, "narrativeUI1");
  wiring.Need(narrativeUI2, "narrativeUI2");
  wiring.Need(narrativeUI3, "narrativeUI3");
  wiring.Need(TalkerSource, "TalkerSource");
  wiring.Gesture(manAnim, "Walk");
  wiring.Gesture(manAnim, "Talk");
  wiring.Gesture(manAnim, "SadTalk");
  wiring.Gesture(manAnim, "HappyTalk");
  wiring.Gesture(manAnim, "AngryTalk");
  wiring.Gesture(manAnim, "Sad");
  wiring.Gesture(manAnim, "Happy");
  wiring.Gesture(manAnim, "Angry");
  wiring.Gesture(manAnim, "Kiss");
  wiring.Gesture(manAnim, "Throw");
}

}  // namespace vow
