/*
 * Runs the opening scene as one coroutine, in which the walk, the spoken lines, the photo's flight
 * and the pauses follow one another. At its end it either shows a button or calls HelpMinigame
 * itself, and that call leads through the fade to the swap of the wedding map for the minigame
 * map. A one-time latch keeps the fade and the swap from running twice.
 */
#include "game/minigames/investigation/guest_list/GuestLevel_Enterance.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"

namespace vow {
namespace {

constexpr float kFadeCovered = 1;  ///< From the start of the fade to the swap behind it.

}  // namespace

Routine GuestLevel_Enterance::ManStartAndWalk() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(1);
  if (otherWalker) otherWalker->SetBool("Walk", true);
  co_await WalkTo(talker, talkerAnim, walkPose->Position(), kWalkSeconds, Ease::Linear);
  if (otherWalker) otherWalker->SetBool("Walk", false);
  photo->Show();
  const Speaker speaker{talkerAnim, TalkerSource};
  co_await Say(speaker, Bubble, clip1, Talk1Time, Hold::KeepTalking);
  co_await Say(speaker, Bubble2, clip2, Talk2Time);
  talkerAnim->SetTrigger("Happy");
  co_await Seconds(1);

  // Two objects stand in for one photo: the one in the hand is hidden while its double flies, and
  // shown again once the double is back in its place. The flight takes one of the three held
  // seconds, which leaves two to look at it.
  photo->Hide();
  lookPhotoObj->Show();
  tween::Move(*lookPhotoObj, photoLookTarget->Position(), kPhotoFlight);
  tween::Rotate(*lookPhotoObj, photoLookTarget->Euler(), kPhotoFlight);
  co_await Seconds(kPhotoHeld);
  tween::Move(*lookPhotoObj, photo->Position(), kPhotoBack);
  tween::Rotate(*lookPhotoObj, photo->Euler(), kPhotoBack);
  co_await Seconds(kPhotoBack);
  lookPhotoObj->Hide();
  photo->Show();
  co_await Seconds(kPhotoRest);

  if (talk3) co_await Say(speaker, Buuble3, clip3, kTalk3Seconds);
  GameManager::instance->SpeedTimeEnd();
  co_await Seconds(1);
  if (minigameButton) {
    MinigameSkip->Show();
  } else {
    HelpMinigame();
  }
}

void GuestLevel_Enterance::HelpMinigame() {
  if (!helped_.Take()) return;
  // Without `minigameButton` the wiring lets this link stay empty, hence the test.
  if (MinigameSkip) MinigameSkip->Hide();
  StartRoutine(HelpEvent());
}

Routine GuestLevel_Enterance::HelpEvent() {
  co_await FadeSwap(FadeTime, kFadeCovered);
  SwapToTheDoor();
}

void GuestLevel_Enterance::SwapToTheDoor() const {
  minigameMap->Show();
  weddingMap->Hide();
  // The intro makes this same call before it leads here, but HelpMinigame is public and may come
  // sooner.
  GameManager::instance->SpeedTimeEnd();
}

void GuestLevel_Enterance::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, name] : {std::pair{talker, "talker"},
                                   {walkPose, "walkPose"},
                                   {weddingMap, "weddingMap"},
                                   {minigameMap, "minigameMap"},
                                   {photo, "photo"},
                                   {lookPhotoObj, "lookPhotoObj"},
                                   {photoLookTarget, "photoLookTarget"}}) {
    wiring.Need(link, name);
  }
  wiring.Line(Bubble, clip1, Talk1Time, "Bubble");
  wiring.Line(Bubble2, clip2, Talk2Time, "Bubble2");
  if (talk3) wiring.Line(Buuble3, clip3, kTalk3Seconds, "Buuble3");
  if (minigameButton) wiring.Need(MinigameSkip, "MinigameSkip");
  for (const char* gesture : {"Walk", "Talk", "Happy"}) wiring.Gesture(talkerAnim, gesture);
}

}  // namespace vow
