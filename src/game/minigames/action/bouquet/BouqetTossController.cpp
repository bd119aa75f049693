/*
 * Stages the toss and guards its ending. A routine shows the right guest, then brings out the
 * controls and sets `isGameStart`, which the hand waits for. The guests report back through
 * `instance`, and the first result closes the game.
 */
#include "game/minigames/action/bouquet/BouqetTossController.h"

#include "engine/input/Input.h"
#include "engine/scene/Wiring.h"
#include "game/core/flow/DirectPlay.h"

namespace vow {

void BouqetTossController::OnStart() {
  instance = this;
  for (const auto& part : {aimUI, hand, joystick}) part->Hide();
  StartRoutine(Tutorial());
}

// The waits add up to 7 seconds before a throw is allowed: 0.5, 0.5, 4 and 2.
Routine BouqetTossController::Tutorial() {
  co_await Seconds(0.5f);
  camTuto->Show();
  co_await Seconds(0.5f);
  tutoUI->Show();
  co_await Seconds(4);
  camTuto->Hide();
  tutoUI->Hide();
  co_await Seconds(2);
  for (const auto& part : {aimUI, hand, joystick, orjTuto}) part->Show();
  isGameStart = true;
}

void BouqetTossController::OnUpdate() {
  if (isGameStart && Pointer().down) orjTuto->Hide();
}

void BouqetTossController::End(bool won) {
  // Later results stop here, so the minigame is finished once.
  if (!decided_.Take()) return;
  FinishMinigame(*this, won, kPanelSeconds);
  joystick->Hide();
  aimUI->Hide();
}

void BouqetTossController::CheckWiring(Wiring& wiring) const {
  wiring.Need(aimUI, "aimUI");
  wiring.Need(hand, "hand");
  wiring.Need(camTuto, "camTuto");
  wiring.Need(tutoUI, "tutoUI");
  wiring.Need(joystick, "joystick");
  wiring.Need(orjTuto, "orjTuto");
}

}  // namespace vow
