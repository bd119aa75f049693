/*
 * Leads from the man's request to one of two endings: the love meter or a refusal that loses the
 * day. The first refusal is not final, since RejectMarriage brings one more plea and a second
 * panel, where the machine is still on offer. LoveMachine and RejectAnyway share `answered_`, so
 * only one ending can start. Each of them also ends the speed-up that the intro opened.
 */
#include "game/minigames/investigation/doll/WeddingDoll.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Wiring.h"
#include "game/ceremony/CoupleController.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"
#include "game/core/shell/ShellSounds.h"
#include "game/minigames/investigation/love_meter/LoveMeterMachine.h"

namespace vow {

Routine WeddingDoll::ManStartAndWalk() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(1.5f);
  // The doll's animator goes in beside the man's, so both are part of the one walk.
  co_await WalkIn(couple, manAnim, walkPose->Position(), 3, 2.5f, dollAnim);
  co_await Say({manAnim, source}, talkBubble, clip1, kTalk1Seconds, Hold::KeepTalking);
  co_await Say({manAnim, source}, talkBubble2, clip2, kTalk2Seconds);
  narrative1->Show();
}

// Leaves `answered_` untaken, because the player still has to choose on the second panel.
void WeddingDoll::RejectMarriage() {
  narrative1->Hide();
  StartRoutine(RejectEvent());
}

Routine WeddingDoll::RejectEvent() {
  co_await Say({manAnim, source}, talkBubble3, clip3, kTalk3Seconds);
  narrative2->Show();
}

// Offered on both panels, so it hides both without asking which one is up.
void WeddingDoll::LoveMachine() {
  if (!answered_.Take()) return;
  narrative1->Hide();
  narrative2->Hide();
  SoundManager::instance->ButtonSound();
  GameManager::instance->SpeedTimeEnd();
  StartRoutine(MinigameOpen());
}

Routine WeddingDoll::MinigameOpen() {
  co_await FadeSwap(2.5f, 0.5f);
  weddingSaloon->Hide();
  minigameCam->Show();
  co_await Seconds(2);
  // The machine wakes 2 seconds after its camera is shown, so it does not run during the fade.
  machine->SetEnabled(true);
}

void WeddingDoll::RejectAnyway() {
  if (!answered_.Take()) return;
  narrative2->Hide();
  StartRoutine(RejectAnywatEvent());
}

// Both cry for 3.5 seconds before they walk apart, and only then is the loss handed on, with a
// delay of 1 second.
Routine WeddingDoll::RejectAnywatEvent() {
  GameManager::instance->SpeedTimeEnd();
  manAnim->SetTrigger("Cry");
  TalkSound(source, manCry);
  dollAnim->SetTrigger("Cry");
  co_await Seconds(3.5f);
  coupleContrl->WalkSeperate();
  FinishMinigame(*this, false, 1);
}

void WeddingDoll::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, name] : {std::pair{couple, "couple"},
                                   {walkPose, "walkPose"},
                                   {narrative1, "narrative1"},
                                   {narrative2, "narrative2"},
                                   {minigameCam, "minigameCam"},
                                   {weddingSaloon, "weddingSaloon"}}) {
    wiring.Need(link, name);
  }
  wiring.Need(coupleContrl, "coupleContrl");
  wiring.Need(machine, "machine");
  wiring.Line(talkBubble, clip1, kTalk1Seconds, "talkBubble");
  wiring.Line(talkBubble2, clip2, kTalk2Seconds, "talkBubble2");
  wiring.Line(talkBubble3, clip3, kTalk3Seconds, "talkBubble3");
  for (const char* gesture : {"Walk", "Talk", "Cry"}) wiring.Gesture(manAnim, gesture);
  // The doll needs no "Talk": each line here is spoken through the man's animator.
  wiring.Gesture(dollAnim, "Walk");
  wiring.Gesture(dollAnim, "Cry");
  // Standing under the hall, they would go when it goes.
  wiring.Holds(!couple->IsUnder(*weddingSaloon), "the man and the doll stand outside the hall");
}

}  // namespace vow
