/*
 * Plays the timed talk and camera moves that lead to the gate, then stops. The second half,
 * StartMinigame, is not called from the intro but by the gate, so the stick and its hint stay out
 * of the talk.
 */
#include "game/minigames/action/stealth_escape/EscapeShipLevel.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"
#include "game/core/flow/MinigameGate.h"
#include "game/core/shapes/Staging.h"

namespace vow {

Routine EscapeShipLevel::Intro() {
  spaceCam->Hide();
  talkCam->Show();
  co_await Seconds(kSettleSeconds);

  const Speaker judge{judgeAnimator, TalkerSource};
  co_await Say(judge, judgeBubble1, clip1, kTalk1Seconds, Hold::KeepTalking);
  co_await Say(judge, judgeBubble2, clip2, kTalk2Seconds);
  talkCam->Hide();
  minigameCam->Show();
  co_await Seconds(kToBaseSeconds);

  // The steps before this add up to 10.5 seconds: 2 + 3 + 3.5 + 2.
  gate->Open();
}

void EscapeShipLevel::StartMinigame() {
  tutorial->Show();
  joystick->Show();
}

void EscapeShipLevel::CheckWiring(Wiring& wiring) const {
  wiring.Need(talkCam, "talkCam");
  wiring.Need(minigameCam, "minigameCam");
  wiring.Need(spaceCam, "spaceCam");
  wiring.Gesture(judgeAnimator, "Talk");
  wiring.Line(judgeBubble1, clip1, kTalk1Seconds, "judgeBubble1");
  wiring.Line(judgeBubble2, clip2, kTalk2Seconds, "judgeBubble2");
  wiring.Need(joystick, "joystick");
  wiring.Need(tutorial, "tutorial");
  wiring.Need(gate, "gate");
}

}  // namespace vow
