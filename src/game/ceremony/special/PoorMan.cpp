/*
 * Runs the scratch card from the pick to the win. Two flags decide what the pointer does: Opening
 * sets selectCard so that a tap can choose a card, and BringCard sets isDrawing once that card is
 * close, after which Scratch runs on each frame the pointer is held. Finish then starts Ending.
 */
#include "game/ceremony/special/PoorMan.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/core/shapes/PointedAt.h"
#include "game/core/shapes/Staging.h"
#include "game/core/shell/ShellSounds.h"

namespace vow {

Routine PoorMan::Opening() {
  co_await Seconds(0.5f);
  minigameCam->Show();
  minigameMap->Show();
  selectCard = true;
  co_await Seconds(2.2f);
  mainMap->Hide();
  minigameUI->Show();
}

void PoorMan::OnUpdate() {
  if (LevelPointer().down && isDrawing) stratchSound->Play();
  if (LevelPointer().up) stratchSound->Stop();
  if (LevelPointer().held && isDrawing) Scratch();
  if (triggerCount >= kPointsToUncover) {
    // Reset together with the panel, which would otherwise be shown again on every later frame.
    triggerCount = 0;
    finishUI->Show();
  }
  if (LevelPointer().down && selectCard) PickCard();
}

void PoorMan::Scratch() {
  if (const Ref<Object> point = PointedAt("Trigger")) {
    ++triggerCount;
    // Hiding the point keeps it from being counted again while the pointer rests there.
    point->Hide();
  }
  // A stamp is laid on each held frame, with or without a point beneath.
  Object& stamp = maskPrefab(*card);
  stamp.SetPosition(Camera::Main().ScreenToWorld(LevelPointer().position, kScratchDepth));
  stamp.SetRotation(card->Rotation());
  HideAll(cardsTutorial);
}

void PoorMan::PickCard() {
  const Ref<Object> picked = PointedAt("Card");
  // A tap beside the cards leaves selectCard set, so the player can try again.
  if (!picked) return;
  minigameUI->Hide();
  selectCard = false;
  card = picked;
  StartRoutine(BringCard());
}

Routine PoorMan::BringCard() {
  for (const Ref<Object>& other : cards) {
    if (other != card) other->Hide();
  }
  camGambling->Show();
  tween::ToPose(*card, *cardPose, 1);
  // Outlasts the one-second move. With the 0.4 below, drawing starts 2.2 seconds after the pick.
  co_await Seconds(1.8f);
  info->Show();
  ShowAll(cardsTutorial);
  co_await Seconds(0.4f);
  isDrawing = true;
}

Routine PoorMan::Ending() {
  SoundManager::instance->ButtonSound();
  finishUI->Hide();
  co_await FadeSwap(1, 0.5f);
  finishTimeline->Show();
  minigameMap->Hide();
  GameManager::instance->Win(5);
}

}  // namespace vow
