/*
 * Runs the maid's side of the shift: the opening lesson, the clock with its ending, and her walk.
 * The manager and the movement both poll `isTutPlaying` and do nothing much until Lesson clears
 * it. From then on the manager alone decides the ending and raises `isGameOver`, which halts her
 * walk. FindMaid and MarkRing serve the stations and tables.
 */
#include "game/minigames/action/maid_restaurant/Maid_Player.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MaterialTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/shapes/Names.h"

namespace vow {

Routine Maid_TutorialController::Lesson() {
  co_await Seconds(kShowSeconds);
  tut->Show();
  co_await Seconds(kTalk1Seconds);
  source->PlayOneShot(talk1);
  co_await Seconds(kFirstLineSeconds);
  firstTXT->Hide();
  secondTXT->Show();
  co_await Seconds(kTalk2Seconds);
  source->PlayOneShot(talk2);
  co_await Seconds(kSecondLineSeconds);
  tut->Hide();
  co_await Seconds(kStickSeconds);
  loopTut->Show();
  joystickController->Show();
  // Cleared last, so play begins only once the stick is on screen. Counted from the start, the
  // panel shows at 1 second, the second line at 6, and the stick at 12.
  isTutPlaying = false;
}

void Maid_TutorialController::CheckWiring(Wiring& wiring) const {
  wiring.Need(tut, "tut");
  wiring.Need(firstTXT, "firstTXT");
  wiring.Need(secondTXT, "secondTXT");
  wiring.Need(loopTut, "loopTut");
  wiring.Need(joystickController, "joystickController");
  wiring.Need(source, "source");
}

std::string Maid_PlayerManager::Countdown(float seconds) {
  // Rounded down after the clamp: 89.9 gives "01:29", and anything under one second gives "00:00".
  const int whole = int(std::floor(std::max(seconds, 0.f)));
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void Maid_PlayerManager::OnStart() {
  references = Require<Maid_References>();
  tutorial_ = Require<Maid_TutorialController>();
}

void Maid_PlayerManager::OnUpdate() {
  const bool playing = tutorial_->isTutPlaying;
  timeIndicator->GetObject().SetActive(!playing);
  if (playing) return;
  // Checked before the clock, so a fifth unhappy couple loses the shift even in the frame when
  // time would run out. `isGameOver` keeps FinishMinigame to a single call.
  if (failCounter >= kUnhappyToFail && !isGameOver) {
    isGameOver = true;
    FinishMinigame(*this, false, kEndSeconds);
  }
  if (!isGameOver) {
    remainingGameTime -= Time().delta;
    // Lasting until the clock runs out is the win.
    if (remainingGameTime <= 0) {
      FinishMinigame(*this, true, kEndSeconds);
      isGameOver = true;
    }
    timeIndicator->text = Countdown(remainingGameTime);
  }
  anim->SetOverrides(isHandFull ? references->fullHandAnimator : references->defaultAnimator);
}

void Maid_PlayerManager::CheckWiring(Wiring& wiring) const {
  wiring.Need(anim, "anim");
  wiring.Need(timeIndicator, "timeIndicator");
  // With no time left at the start, the shift would be won in its first frame.
  wiring.Holds(remainingGameTime > 0, "a shift that lasts");
}

void Maid_PlayerMovement::OnStart() {
  playerManager = Require<Maid_PlayerManager>();
  tutorial_ = Require<Maid_TutorialController>();
}

void Maid_PlayerMovement::OnUpdate() {
  if (tutorial_->isTutPlaying) return;
  // Returns before Move, so the stick has no effect during a pick-up or after the ending.
  if (playerManager->isGameOver || !canMove) {
    anim->SetBool("Walk", false);
    return;
  }
  // The camera looks along +z, so up on the stick is away from it and right is the screen's right.
  characterController->Move(moveSpeed * Vec3(joystick->Horizontal(), 0, joystick->Vertical()));
  const Vec3 velocity = characterController->Velocity();
  // The velocity reported after Move decides, not the stick. At rest her rotation is left alone,
  // since a zero direction has no facing.
  if (glm::dot(velocity, velocity) >= 1e-10f) {
    tutorial_->loopTut->Hide();
    GetObject().SetRotation(LookRotation(Vec3(velocity.x, 0, velocity.z)));
    anim->SetBool("Walk", true);
  } else {
    anim->SetBool("Walk", false);
  }
}

void Maid_PlayerMovement::CheckWiring(Wiring& wiring) const {
  wiring.Need(joystick, "joystick");
  wiring.Need(characterController, "characterController");
  wiring.Gesture(anim, "Walk");
}

// Takes the first tagged object and returns empty links if there is none. The stations and tables
// use the links untested, so the scene needs a tagged maid.
Maid_Parts FindMaid() {
  const auto tagged = FindAllTagged(kPlayerTag);
  if (tagged.empty()) return {};
  Object& maid = *tagged.front();
  return {.player = maid, .manager = maid.Get<Maid_PlayerManager>(), .movement = maid.Get<Maid_PlayerMovement>()};
}

void MarkRing(SpriteRenderer& ring, bool entered, Color inside) {
  tween::Tint(ring, entered ? inside : Color(kWhite), kMarkSeconds);
}

}  // namespace vow
