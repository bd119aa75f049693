/*
 * Plays the quiz's opening as one routine: the woman's walk, her five spoken lines, a fade, three
 * camera shots and then the quiz panel. Intro sets the pace and the gestures, Line swaps one
 * bubble and clip for the next, and both speak through WomanSound and its single audio source. The
 * waits between statements do the timing, so moving a statement changes when it is seen.
 */
#include "game/minigames/investigation/couple_quiz/CoupleTrendController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"

namespace vow {

// The clip is assigned before the test, so an empty one also replaces the last, and Stop cuts off
// a voice still running.
void CoupleTrendController::WomanSound(const AudioClip& clip) {
  womanSource->clip = clip;
  if (clip)
    womanSource->Play();
  else
    womanSource->Stop();
}

Routine CoupleTrendController::Intro() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(kBeforeWalk);
  // The move is not awaited: it starts at 1 second and takes 3, while the wait below is 2.5, so
  // she starts talking at 3.5 seconds and arrives at 4.
  tween::Move(*girl, walkPose->Position(), kWalk);
  womanAnim->SetBool("Walk", true);
  co_await Seconds(kStride);

  // She starts talking as she arrives, and her bubble follows a second later.
  womanAnim->SetBool("Talk1", true);
  // Line is not used here, as there is no earlier bubble to hide and the voice leads the bubble by
  // a second.
  WomanSound(womanClip1);
  co_await Seconds(kBeforeFirstBubble);
  womanBubble->Show();
  co_await Seconds(kLineSeconds[0]);

  womanAnim->SetBool("Walk", false);
  womanAnim->SetBool("Talk2", true);
  womanAnim->SetBool("Talk1", false);
  co_await Line(womanBubble2, womanBubble, womanClip2, kLineSeconds[1]);
  womanAnim->SetBool("Talk3", true);
  womanAnim->SetBool("Talk2", false);
  co_await Line(womanBubble3, womanBubble2, womanClip3, kLineSeconds[2]);
  co_await Line(womanBubble4, womanBubble3, womanClip4, kLineSeconds[3]);
  co_await Line(womanBubble5, womanBubble4, womanClip5, kLineSeconds[4]);
  womanBubble5->Hide();
  womanAnim->SetBool("Talk3", false);
  co_await Seconds(kAfterTalk);

  co_await FadeSwap(kFade, kSwapAfter);
  GameManager::instance->SpeedTimeEnd();
  minigameMap->Show();
  camMan->Show();
  co_await Seconds(kOnHim);
  camMan->Hide();
  camWoman->Show();
  co_await Seconds(kOnHer);
  camWoman->Hide();
  camMinigame->Show();
  co_await Seconds(kOnBoth);
  narrativeUI1->Show();
  // The hall goes last, 9 seconds after the quiz's map appears: 4.5 on him, 2.5 on her and 2 on
  // both.
  weddingMap->Hide();
}

// Leaves its own bubble up on return: the next call hides it as `before`, and Intro hides the
// fifth itself.
Routine CoupleTrendController::Line(Ref<Object> bubble, Ref<Object> before, const AudioClip& clip, float seconds) {
  before->Hide();
  bubble->Show();
  WomanSound(clip);
  co_await Seconds(seconds);
}

void CoupleTrendController::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, field] : {std::pair{girl, "girl"},
                                    {walkPose, "walkPose"},
                                    {weddingMap, "weddingMap"},
                                    {minigameMap, "minigameMap"},
                                    {narrativeUI1, "narrativeUI1"},
                                    {camMan, "camMan"},
                                    {camWoman, "camWoman"},
                                    {camMinigame, "camMinigame"}}) {
    wiring.Need(link, field);
  }
  wiring.Need(womanSource, "womanSource");
  const std::array bubbles{womanBubble, womanBubble2, womanBubble3, womanBubble4, womanBubble5};
  const std::array clips{&womanClip1, &womanClip2, &womanClip3, &womanClip4, &womanClip5};
  // Bubble, clip and duration are matched by index, so the three arrays must keep the order in
  // which Intro speaks the lines.
  for (int line = 0; line < kLines; ++line) wiring.Line(bubbles[line], *clips[line], kLineSeconds[line], "womanBubble");
  for (const char* gesture : {"Walk", "Talk1", "Talk2", "Talk3"}) wiring.Gesture(womanAnim, gesture);
}

}  // namespace vow
