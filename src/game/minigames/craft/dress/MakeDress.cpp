/*
 * Leads the dress level from the bride's request to the closing scene. The intro ends at a panel
 * whose button calls HelpHer, MinigameOpen then opens the choice by setting SelectPart, and
 * OnUpdate passes touched fabrics to Choose. SelectPartFinish closes the choice and brings in the
 * sewing machine. Finish is called from the sewing code and plays the ending.
 */
#include "game/minigames/craft/dress/MakeDress.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Raycast.h"
#include "engine/scene/Wiring.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/core/shell/ShellSounds.h"

namespace vow {

Routine MakeDress::WomanStartAndWalk() {
  co_await Seconds(1);
  GameManager::instance->SpeedTimeButtonOpen();
  co_await WalkIn(woman, womanAnim, walkPose->Position(), 3, 2.5f);
  const Speaker bride{womanAnim, sourcew};
  co_await Say(bride, talkBubble, clip1, kTalk1Seconds, Hold::KeepTalking);
  co_await Say(bride, talkBubble2, clip2, kTalk2Seconds);
  minigamePanel->Show();
}

void MakeDress::HelpHer() { StartRoutine(MinigameOpen()); }

Routine MakeDress::MinigameOpen() {
  GameManager::instance->SpeedTimeEnd();
  co_await FadeSwap(2.5f, 0.5f);
  // Set only after the fade call returns, so touches during it choose nothing.
  SelectPart = true;
  ShowAll({minigameCam, selectTutorial, skip});
}

void MakeDress::OnUpdate() {
  if (!SelectPart || !LevelPointer().held) return;
  const std::optional<RayHit> hit = RaycastPointer();
  if (!hit) return;
  selectTutorial->Hide();
  for (int fabric = 0; fabric < kFabricCount; ++fabric) {
    // This runs in each frame of a hold, so sliding the finger onto another piece changes the
    // choice, and resting on one chooses it again.
    if (hit->object.Get() == At(selectableFabric, fabric).Get()) Choose(fabric);
  }
}

void MakeDress::Choose(int fabric) {
  ShowOnly(fabrics, fabric);
  for (int piece = 0; piece < kFabricCount; ++piece) {
    // Choosing fabric 1 sends piece 1 to its selected pose and piece 0 to its unselected one, so
    // an earlier choice moves back by itself.
    const Objects& poses = piece == fabric ? selectableFabricPose : notSelectedFabricPose;
    tween::Move(*At(selectableFabric, piece), At(poses, piece)->Position(), 0.5f);
  }
  Wear(fabric);
  At(clothRenderer->materials, 0) = fabricMaterial[fabric];
  Prefs().SetInt(kFabricKey, fabric);
  selectButton->Show();
}

void MakeDress::SelectPartFinish() {
  selectButton->Hide();
  SoundManager::instance->ButtonSound();
  // Must come before the pieces leave, or a finger still held on one would call Choose and pull
  // them back to their poses.
  SelectPart = false;
  StartRoutine(OpenSewingPart());
}

Routine MakeDress::OpenSewingPart() {
  for (int piece = 0; piece < kFabricCount; ++piece) {
    tween::Move(*At(selectableFabric, piece), At(closePoseFabrics, piece)->Position(), 1);
  }
  // Shorter than the one-second move, so the pieces vanish while still on their way out.
  co_await Seconds(0.75f);
  HideAll(fabrics);
  HideAll(selectableFabric);
  // Set to zero before it is shown, so the cloth does not flash at full size before it grows.
  cloth->SetLocalScale(0);
  cloth->Show();
  tween::Scale(*cloth, kClothScale, 1);
  co_await Seconds(0.5f);
  machine->Show();
  co_await Seconds(1);
  // The new camera is shown before the old one is hidden, so one of the two is on throughout.
  dikisCam->Show();
  minigameCam->Hide();
}

Routine MakeDress::LastTimeline() {
  HideAll({info, machine, cloth, warning});
  co_await FadeSwap(1, 1);
  timeline->Show();
  FinishMinigame(*this, true, 3);
}

void MakeDress::CheckWiring(Wiring& wiring) const {
  wiring.Line(talkBubble, clip1, kTalk1Seconds, "talkBubble");
  wiring.Line(talkBubble2, clip2, kTalk2Seconds, "talkBubble2");
  wiring.Need(sourcew, "sourcew");
  wiring.Gesture(womanAnim, "Talk");
}

}  // namespace vow
