/*
 * Drives small tutorial aids through per-frame checks and timed routines. The idle hint is fed
 * each press and release, while the cat guide and the skin panel reveal their parts in timed
 * steps. The skip button compares its timeline's clock with `targetTime` and hides once that is
 * passed.
 */
#include "game/core/tutorial/Tutorials.h"

#include "engine/animation/Timeline.h"
#include "engine/input/Input.h"
#include "engine/ui/UiTweens.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

void All_TutorialController::OnUpdate() {
  hint_.CountDown();
  if (Pointer().down) hint_.Postpone();
  if (Pointer().up) hint_.Released();
}

Routine CatTutorial::Appear() {
  co_await Seconds(openTimer);
  cat->Show();
  tween::Scale(*cat, 1, 0.5f);
  tween::Fade(GetObject().Get<Image>(), 0.85f, 0.5f);
}

void CatTutorial::SkipBTN() {
  // With three pages, calls at index 0 and 1 turn to pages 1 and 2, and the next call ends the
  // guide.
  if (index + 1 < std::ssize(texts)) return ShowOnly(texts, ++index);
  if (!isFinger) return GetObject().Hide();
  cat->Hide();
  GetObject().Get<Image>().SetEnabled(false);
  finger->Show();
}

// Counts as one press of the skip, so with pages left it turns one and the guide stays open.
Routine CatTutorial::AutoClose() {
  co_await Seconds(closeTimer);
  SkipBTN();
}

Routine TutorialLevelClothPart::Reveal() {
  co_await Seconds(0.5f);
  skinPanel->Show();
  co_await Seconds(0.8f);
  tutorialText->Show();
  co_await Seconds(0.5f);
  continueButton->Show();
}

void TutorialLevelClothPart::SkinChangeDone() {
  skinPanel->Hide();
  newTimeline->Show();
  currentTimeline->Hide();
}

void TimelineSkipTalk::OnUpdate() {
  if (timeline->Time() > targetTime) GetObject().Hide();
}

void TimelineSkipTalk::JumpToTime() {
  GetObject().Hide();
  timeline->Seek(targetTime);
  timeline->Play();
}

}  // namespace vow
