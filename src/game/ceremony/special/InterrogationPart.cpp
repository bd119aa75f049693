/*
 * Stages the questioning as timed routines joined by the player's choices. SorguPart has the
 * suspect speak and opens the gate, GetProof leads through the proof to the second choice, and
 * PutJail ends in a win. LeaveHim fails the day from either choice.
 */
#include "game/ceremony/special/InterrogationPart.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Wiring.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/MinigameGate.h"
#include "game/core/shapes/Staging.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

Routine InterrogationPart::SorguPart() {
  co_await Seconds(3);
  sorguCam2->Show();
  co_await Seconds(1.5f);
  weddingPart->Hide();
  // Triggered by hand because the speaker given to Say has a source but no animator.
  manAnim->SetTrigger("Talk");
  co_await Say({{}, source}, talk1, clip1, kTalk1Seconds);
  gate->Open();
}

void InterrogationPart::GetProof() {
  choice1->Hide();
  StartRoutine(ProofPart());
}

Routine InterrogationPart::ProofPart() {
  co_await Seconds(0.5f);
  proof->Show();
  // Stays set through the confession and the second choice; in this class only LeaveHim clears it.
  manAnim->SetBool("Coward", true);
  co_await Seconds(1);
  manAnim->SetTrigger("Talk");
  co_await Say({{}, source}, talk2, clip2, kTalk2Seconds);
  choice2->Show();
}

void InterrogationPart::PutJail() {
  choice2->Hide();
  StartRoutine(PutJailPart());
}

Routine InterrogationPart::PutJailPart() {
  // Awaited, so that the jail and its camera are shown only once the fade hands control back.
  co_await FadeSwap(2, 0.5f);
  ShowAll({jailPart, jailCam});
  GameManager::instance->Win(3.5f);
}

void InterrogationPart::LeaveHim() {
  // Hides both panels, as he can be let go before the proof or after it.
  HideAll({choice1, choice2});
  manAnim->SetTrigger("Fail");
  manAnim->SetBool("Coward", false);
  GameManager::instance->Fail(2);
}

void InterrogationPart::CheckWiring(Wiring& wiring) const {
  // Given the same constants as the Say calls, so a changed length reaches both.
  wiring.Line(talk1, clip1, kTalk1Seconds, "talk1");
  wiring.Line(talk2, clip2, kTalk2Seconds, "talk2");
  for (const char* gesture : {"Talk", "Coward", "Fail"}) wiring.Gesture(manAnim, gesture);
  wiring.Need(sorguCam2, "sorguCam2");
  wiring.Need(choice1, "choice1");
  wiring.Need(choice2, "choice2");
  wiring.Need(proof, "proof");
  wiring.Need(jailCam, "jailCam");
  wiring.Need(jailPart, "jailPart");
  wiring.Need(gate, "gate");
  wiring.Need(weddingPart, "weddingPart");
}

}  // namespace vow
