#include "game/core/flow/MinigameGate.h"

#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"

namespace vow {

void MinigameGate::Open() {
  if (IsDirectPlay()) {
    PlayMinigameFree();
  } else {
    rvPanel->Show();
  }
}

void MinigameGate::PlayMinigame() {
  RewardRequest request{.video = video};
  if (!videoOnly) {
    request.ticket =
        TicketOffer{Call(*this, &MinigameGate::PlayMinigame), Call(*this, &MinigameGate::PlayMinigameFree)};
  }
  RequestReward(*this, &MinigameGate::PlayMinigameFree, request);
}

void MinigameGate::PlayMinigameFree() {
  rvPanel->Hide();
  if (!started_.Take()) return;  // A ticket and then a video, or a double tap.
  ResumeTime();
  StartRoutine(StartNext());
}

Routine MinigameGate::StartNext() {
  co_await Seconds(kStartDelay);
  next();
}

void MinigameGate::Decline() {
  rvPanel->Hide();
  declined_ = true;
  GameManager::instance->OpenSkip();
}

void MinigameGate::OnUpdate() {
  // The skip panel closed without a skip: the offer stands.
  if (!declined_ || GameManager::instance->skipUI->IsShown() || LevelIsOver()) return;
  declined_ = false;
  rvPanel->Show();
}

}  // namespace vow
