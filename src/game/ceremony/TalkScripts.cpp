#include "game/ceremony/TalkScripts.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/ceremony/JudgementController.h"
#include "game/ceremony/WeddingPart.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"

namespace vow {

void EventTalkScript::TalkSound(const AudioClip& clip) { TalkSoundOrRepeat(TalkerSource, clip); }

void EventTalkScript::OnStart() {
  if (oneTalk) StartRoutine(OneLine());
  if (twoTalk) StartRoutine(TwoLines());
}

Routine EventTalkScript::OneLine() {
  co_await Seconds(0.5f);
  TalkSound(clip1);
  co_await TalkLine(bubble1, anim, "Talk1").For(4);
  Finish(true);
}

Routine EventTalkScript::TwoLines() {
  co_await Seconds(0.5f);
  TalkSound(clip1);
  co_await TalkLine(bubble1, anim, "Talk1").For(timerFortalk1);
  if (!oneClip) TalkSound(clip2);
  co_await TalkLine(bubble2, anim, "Talk2").For(timerFortalk2);
  Finish(false);
}

void EventTalkScript::Finish(bool standardHall) {
  if (narrativeUI) narrativeUI->Show();
  if (!contiuneJudgement) return;
  Ref<CoupleQueue> hall = WeddingPart::instance;
  if (!standardHall) hall = JudgementController::instance;
  if (!hall) return ReportError("the talk hands back to a hall that the scene lacks");
  hall->Judgement(1);
}

void GeneralFirstTalk::TalkSound(const AudioClip& clip) { TalkSoundOrRepeat(TalkerSource, clip); }

Routine GeneralFirstTalk::Intro() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(1);
  if (otherWalker) otherWalker->SetBool("Walk", true);
  co_await WalkTo(talker, talkerAnim, walkPose->Position(), 3);
  if (otherWalker) otherWalker->SetBool("Walk", false);

  co_await Say(Bubble, clip1, Talk1Time);
  co_await Say(Bubble2, clip2, Talk2Time);
  if (talk3) co_await Say(Buuble3, clip3, 4.5f);
  talkerAnim->SetBool("Talk", false);
  GameManager::instance->SpeedTimeEnd();
  co_await Seconds(1);

  if (minigameButton) {
    MinigameSkip->Show();
  } else {
    co_await SwapMaps();
  }
}

Routine GeneralFirstTalk::Say(Ref<Object> bubble, AudioClip clip, float seconds) {
  TalkSound(clip);
  co_await TalkLine(bubble, talkerAnim).KeepTalking().For(seconds);
}

Routine GeneralFirstTalk::SwapMaps() {
  co_await FadeSwap(FadeTime, 1);
  minigameMap->Show();
  weddingMap->Hide();
  GameManager::instance->SpeedTimeEnd();
}

}  // namespace vow
