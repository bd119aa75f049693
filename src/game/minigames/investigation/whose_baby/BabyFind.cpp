/*
 * Brings a couple in, lets the player page through views of the babies, and finishes the minigame
 * by whether the chosen one is marked right. Each stage ends by showing the panel that leads to
 * the next: the question, the list, then the arrows with the choice. The arrows move currentBaby,
 * and the ending reads it. A Once guards each step forward, so repeated presses do not start a
 * stage twice.
 */
#include "game/minigames/investigation/whose_baby/BabyFind.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Wiring.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"
#include "game/core/shell/ShellSounds.h"

namespace vow {

Routine BabyFind::Intro() {
  if (skipUI) skipUI->Show();
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(kBeforeWalk);
  co_await WalkIn(couple, womanAnim, walkPose->Position(), kWalk, kStride, manAnim);
  const Speaker woman{womanAnim, source};
  co_await Say(woman, talkBubble, clip1, kTalk1Seconds, Hold::KeepTalking);
  co_await Say(woman, talkBubble2, clip2, kTalk2Seconds);
  minigameQuestion->Show();
}

void BabyFind::HelpThem() {
  if (!helped_.Take()) return;
  minigameQuestion->Hide();
  StartRoutine(OpenMinigame());
}

Routine BabyFind::OpenMinigame() {
  co_await FadeSwap(kHelpFade, 0);
  GameManager::instance->SpeedTimeEnd();
  co_await Seconds(kHelpSwap);
  minigameCam->Show();
  co_await Seconds(kBeforeList);
  // Reset before the list appears, since FinBaby opens the view at this index.
  currentBaby = 0;
  ListUI->Show();
}

void BabyFind::FinBaby() {
  if (!listed_.Take()) return;
  ListUI->Hide();
  SoundManager::instance->ButtonSound();
  // The first view opens with the press, while the arrows come 1.5 seconds later.
  SelectObject(currentBaby);
  StartRoutine(ShowArrows());
}

Routine BabyFind::ShowArrows() {
  co_await Seconds(kBeforeArrows);
  minigameUI->Show();
}

void BabyFind::GoRight() {
  // Wraps past the end: with three babies, index 2 gives 3 % 3 = 0. The list must not be empty,
  // which CheckWiring demands.
  currentBaby = (currentBaby + 1) % int(babiesCam.size());
  SelectObject(currentBaby);
}

void BabyFind::GoLeft() {
  baby->pitch = kLeftPitch;
  // The size is added first because % keeps a negative sign in C++: with three babies, index 0
  // gives (0 + 3 - 1) % 3 = 2, where a plain -1 % 3 would give -1.
  currentBaby = (currentBaby + int(babiesCam.size()) - 1) % int(babiesCam.size());
  SelectObject(currentBaby);
}

void BabyFind::SelectBaby() {
  if (!chosen_.Take()) return;
  baby->Play();
  minigameUI->Hide();
  SoundManager::instance->ButtonSound();
  StartRoutine(Finish());
  CloseBabies(currentBaby);
}

Routine BabyFind::Finish() {
  co_await FadeSwap(kChoiceFade, kChoiceFade);
  // The bound is tested before the read. With one mark and currentBaby at 2, 2 < 1 is false, so
  // the choice fails without reading beyond the marks.
  const bool right = currentBaby < int(rightBaby.size()) && rightBaby[currentBaby];
  (right ? win : fail)->Show();
  FinishMinigame(*this, right, kEndDelay);
}

void BabyFind::SelectObject(int index) { ShowOnly(babiesCam, index); }

void BabyFind::CloseBabies(int num) {
  // Holds pointers, so the object lists are not copied. Position in the array is the baby's index,
  // and an index of 3 or more leaves all three sets hidden.
  const std::array sets{&baby1, &baby2, &baby3};
  for (const Objects* set : sets) HideAll(*set);
  if (num >= 0 && num < int(sets.size())) ShowAll(*sets[num]);
}

void BabyFind::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, field] : {std::pair{couple, "couple"},
                                    {walkPose, "walkPose"},
                                    {minigameCam, "minigameCam"},
                                    {minigameQuestion, "minigameQuestion"},
                                    {minigameUI, "minigameUI"},
                                    {ListUI, "ListUI"},
                                    {win, "win"},
                                    {fail, "fail"}}) {
    wiring.Need(link, field);
  }
  wiring.Need(baby, "baby");
  wiring.Holds(!babiesCam.empty(), "at least one baby");
  // At least one mark is required, not exactly one: each marked baby wins.
  wiring.Holds(std::ranges::count(rightBaby, true) >= 1, "a right baby");
  wiring.Line(talkBubble, clip1, kTalk1Seconds, "talkBubble");
  wiring.Line(talkBubble2, clip2, kTalk2Seconds, "talkBubble2");
  for (const char* gesture : {"Walk", "Talk"}) wiring.Gesture(womanAnim, gesture);
  wiring.Gesture(manAnim, "Walk");
}

}  // namespace vow
