#include "game/minigames/action/stealth_escape/EscapeMafia.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Wiring.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/shapes/Names.h"

namespace vow {

void EscapeMafia::OnUpdate() {
  charMesh = charMeshWoman;
  anim = charMeshWoman->Get<Animator>();
  // The stick is a control, so a press on it is not the level's: any press counts here, also after the end.
  if (Pointer().down) tutorial->Hide();
  if (isGameStart && !Finish) Step();
}

void EscapeMafia::Stop() {
  StopWalking();
  cam2->Show();
}

void EscapeMafia::Caught() {
  Stop();
  anim->SetTrigger("Cry");
  FinishMinigame(*this, false, kEndSeconds);
}

void EscapeMafia::OnTriggerEnter(Collider& other) {
  // Once caught, she is stopped short of the way out.
  if (!other.HasTag(kFinishTag) || Finish || !isGameStart) return;
  Stop();
  anim->SetTrigger("Happy");
  FinishMinigame(*this, true, kEndSeconds);
}

void EscapeMafia::CheckWiring(Wiring& wiring) const {
  wiring.Need(charMeshWoman, "charMeshWoman");
  // Her animator is the one the walk uses, whatever `anim` says before the first frame.
  const Ref<Animator> hers = charMeshWoman ? charMeshWoman->TryGet<Animator>() : nullptr;
  wiring.Need(hers, "charMeshWoman's animator");
  for (const char* gesture : {"Walk", "Cry", "Happy"}) wiring.Gesture(hers, gesture);
  EscapeWalker::CheckWiring(wiring);
}

}  // namespace vow
