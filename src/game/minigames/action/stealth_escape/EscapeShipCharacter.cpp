#include "game/minigames/action/stealth_escape/EscapeShipCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/shapes/Names.h"

namespace vow {

void EscapeShipCharacter::OnUpdate() {
  // The stick is a control, so a press on it is not the level's: any press counts here.
  if (Pointer().down) tutorial->Hide();
  if (isGameStart && !Finish) Step();
}

void EscapeShipCharacter::Caught() {
  if (ended_.Take()) StartRoutine(CaughtSequence());
}

Routine EscapeShipCharacter::CaughtSequence() {
  StopWalking();
  cam2->Show();
  co_await Seconds(kCaughtSeconds);
  FinishMinigame(*this, false, 0);
}

void EscapeShipCharacter::OnTriggerEnter(Collider& other) {
  // Once caught, she is stopped short of the way out.
  if (!other.HasTag(kFinishTag) || Finish || !ended_.Take()) return;
  StartRoutine(TakeOff());
}

Routine EscapeShipCharacter::TakeOff() {
  StopWalking();
  anim->SetTrigger("Happy");
  tween::Move(*charMesh, finishPose->Position(), kBoardSeconds);
  tween::Rotate(*charMesh, finishPose->Euler(), kBoardSeconds / 2);
  Invoke(&EscapeShipCharacter::ShipMove, kBoardSeconds);
  spaceCam->Show();
  co_await Seconds(kTakeOffSeconds);
  FinishMinigame(*this, true, 0);
}

void EscapeShipCharacter::ShipMove() {
  // Aboard, so that she flies with it.
  charMesh->SetParent(spaceShip.Get());
  tween::Move(*spaceShip, spaceShipPos->Position(), kFlightSeconds).Ease(Ease::InQuad);
}

void EscapeShipCharacter::Die() { anim->SetTrigger("Die"); }

void EscapeShipCharacter::CheckWiring(Wiring& wiring) const {
  EscapeWalker::CheckWiring(wiring);
  wiring.Need(finishPose, "finishPose");
  wiring.Need(spaceCam, "spaceCam");
  wiring.Need(spaceShip, "spaceShip");
  wiring.Need(spaceShipPos, "spaceShipPos");
  for (const char* gesture : {"Happy", "Die"}) wiring.Gesture(anim, gesture);
}

}  // namespace vow
