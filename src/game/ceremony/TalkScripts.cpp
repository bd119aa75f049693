/*
 * Plays two kinds of scripted talk as timed routines. An event talk speaks one or two lines, then
 * Finish shows the narrative and may hand control back to a hall through Judgement. A minigame
 * intro walks a talker in, speaks two or three lines and then swaps the maps, either by itself or
 * when a button calls HelpMinigame.
 */
#include "game/ceremony/TalkScripts.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Wiring.h"
#include "game/ceremony/JudgementController.h"
#include "game/ceremony/WeddingPart.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"

namespace vow {

void EventTalkScript::OnStart() {
  if (oneTalk) StartRoutine(OneLine());
  if (twoTalk) StartRoutine(TwoLines());
}

Routine EventTalkScript::OneLine() {
  co_await Seconds(0.5f);
  co_await Say({anim, TalkerSource, "Talk1", true}, bubble1, clip1, kOneTalkSeconds);
  Finish(true);
}

Routine EventTalkScript::TwoLines() {
  co_await Seconds(0.5f);
  co_await Say({anim, TalkerSource, "Talk1", true}, bubble1, clip1, timerFortalk1);
  // `oneClip` takes away only the voice; the gesture, the bubble and the wait stay. By default the
  // waits in this routine come to 0.5 + 4 + 4 = 8.5 seconds.
  co_await Say({anim, oneClip ? nullptr : TalkerSource, "Talk2", true}, bubble2, clip2, timerFortalk2);
  Finish(false);
}

void EventTalkScript::Finish(bool standardHall) {
  if (narrativeUI) narrativeUI->Show();
  if (!contiuneJudgement) return;
  // Each hall sets its `instance` when it is created, so a null here means that the scene holds no
  // hall of the wanted kind.
  Ref<CoupleQueue> hall = WeddingPart::instance;
  if (!standardHall) hall = JudgementController::instance;
  if (!hall) return ReportError("the talk hands back to a hall that the scene lacks");
  hall->Judgement(1);
}

Routine GeneralFirstTalk::Intro() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(1);
  if (otherWalker) otherWalker->SetBool("Walk", true);
  co_await WalkTo(talker, talkerAnim, walkPose->Position(), 3);
  if (otherWalker) otherWalker->SetBool("Walk", false);

  const Speaker talking{talkerAnim, TalkerSource, "Talk", true};
  // KeepTalking leaves the "Talk" gesture on between the lines, which is why it is switched off by
  // hand after the last one.
  co_await Say(talking, Bubble, clip1, Talk1Time, Hold::KeepTalking);
  co_await Say(talking, Bubble2, clip2, Talk2Time, Hold::KeepTalking);
  if (talk3) co_await Say(talking, Buuble3, clip3, kTalk3Seconds, Hold::KeepTalking);
  talkerAnim->SetBool("Talk", false);
  GameManager::instance->SpeedTimeEnd();
  co_await Seconds(1);

  // With the button, the intro ends here and the wedding map stays until HelpMinigame runs
  // SwapMaps.
  if (minigameButton) {
    MinigameSkip->Show();
  } else {
    co_await SwapMaps();
  }
}

Routine GeneralFirstTalk::SwapMaps() {
  co_await FadeSwap(FadeTime, 1);
  minigameMap->Show();
  weddingMap->Hide();
  GameManager::instance->SpeedTimeEnd();
}

void EventTalkScript::CheckWiring(Wiring& wiring) const {
  if (!oneTalk && !twoTalk) return;
  wiring.Need(bubble1, "bubble1");
  wiring.Gesture(anim, "Talk1");
  // A one-line talk never touches the second bubble or "Talk2", so they may stay unlinked.
  if (!twoTalk) return;
  wiring.Need(bubble2, "bubble2");
  wiring.Gesture(anim, "Talk2");
}

void GeneralFirstTalk::CheckWiring(Wiring& wiring) const {
  wiring.Need(talker, "talker");
  wiring.Need(walkPose, "walkPose");
  wiring.Need(Bubble, "Bubble");
  wiring.Need(Bubble2, "Bubble2");
  if (talk3) wiring.Need(Buuble3, "Buuble3");
  wiring.Gesture(talkerAnim, "Walk");
  wiring.Gesture(talkerAnim, "Talk");
  if (minigameButton) wiring.Need(MinigameSkip, "MinigameSkip");
}

}  // namespace vow
