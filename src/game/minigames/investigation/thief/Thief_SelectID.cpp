/*
 * Lets a suspect's card be dragged and settles the minigame by the first card to enter the slot.
 * Dragging and releasing only move the card. The verdict comes from the trigger callback, which
 * claims the slot, takes the other cards out of play and starts the routine that ends the level.
 * Once done is set, drags and releases are ignored, so neither disturbs the tween into the slot.
 */
#include "game/minigames/investigation/thief/Thief_SelectID.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/shapes/DragAtDepth.h"
#include "game/core/shapes/Staging.h"

namespace vow {

void Thief_CardSlot::CheckWiring(Wiring& wiring) const {
  wiring.Need(stickCardPos, "stickCardPos");
  wiring.Holds(GetObject().name == kName, "the slot named Cube");
}

void Thief_SelectID::OnPress() { offset = GetObject().Position() - GetMouseWorldPos(GetObject()); }

void Thief_SelectID::OnDrag() {
  if (done) return;
  Object& card = GetObject();
  card.SetPosition(FollowStep(card.Position(), GetMouseWorldPos(card), kFollowRate));
}

void Thief_SelectID::OnRelease() {
  if (!done) GlideBack();
}

void Thief_SelectID::GlideBack() { tween::Move(GetObject(), initPos, kBack); }

void Thief_SelectID::OnTriggerEnter(Collider& other) {
  auto* slot = other.GetObject().TryGet<Thief_CardSlot>();
  // The object's name is tested as well as its component, so a slot component on an object of
  // another name takes no card.
  if (done || !slot || other.GetObject().name != Thief_CardSlot::kName) return;
  if (slot->holder) {  // Another card is in: this one is refused.
    GlideBack();
    return;
  }
  // Claimed before anything else here, so a card that enters later finds a holder and is refused.
  slot->holder = *this;
  done = true;
  // The others are out of play at once, so that none can follow this one in; one dropped with it goes back.
  for (const Ref<Collider>& card : fingerPrints) {
    // This card's own collider stays on for now; SelectFingerPrint turns it off with the rest a
    // second later.
    if (&card->GetObject() == &GetObject()) continue;
    card->SetEnabled(false);
    if (auto* other = card->GetObject().TryGet<Thief_SelectID>()) other->GlideBack();
  }
  tween::Move(GetObject(), slot->stickCardPos->Position(), kIntoSlot);
  StartRoutine(SelectFingerPrint());
}

Routine Thief_SelectID::SelectFingerPrint() {
  done = true;
  co_await Seconds(kBeforeVerdict);
  for (const Ref<Collider>& card : fingerPrints) card->SetEnabled(false);
  if (!isCorrect) {
    if (!EndIfDirectPlay(*this)) {
      cameras->Hide();
      FinishMinigame(*this, false, kFailDelay);
    }
    co_return;
  }
  co_await FadeSwap(kFadeSeconds, kFadeCovered);
  cameras->Hide();
  timeLine->Show();
  // In direct play the ending runs 3.5 seconds before FinishMinigame is called; otherwise that
  // call follows at once.
  if (IsDirectPlay()) co_await Seconds(kEndingSeconds);
  FinishMinigame(*this, true, kWinDelay);
}

void Thief_SelectID::CheckWiring(Wiring& wiring) const {
  wiring.Need(timeLine, "timeLine");
  wiring.Need(cameras, "cameras");
  wiring.Holds(!fingerPrints.empty(), "the cards of all the suspects");
}

}  // namespace vow
