/*
 * Drives a guest, or the cop, by four movement flags that the update polls. A walk to the
 * checkpoint leads to TalkDelay, which opens the verdict controls itself or leaves that to the
 * card. Whichever tool judges must first win TakeVerdict; the reaction then runs as a coroutine,
 * whose last step sets the flag for the way inside, outside or off at a run. On arrival the guest
 * hands the turn to the queue, so the next one is not called before this one is gone.
 */
#include "game/minigames/investigation/guest_list/GuestLevel_TheGuestController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"
#include "game/minigames/investigation/guest_list/GuestLevel_GameFlow.h"
#include "game/minigames/investigation/guest_list/GuestLevel_IDController.h"
#include "game/minigames/investigation/guest_list/GuestLevel_References.h"
#include "game/minigames/investigation/guest_list/Guest_PenController.h"
#include "game/services/Rewarded.h"

namespace vow {
namespace {

constexpr float kMarkAlpha = 0.75f, kMarkSeconds = 1;
constexpr float kNoTurnWithin = 0.05f;  ///< Metres from the target: too near for the facing to mean anything.

}  // namespace

void GuestLevel_TheGuestController::OnStart() {
  initialPosition = GetObject().Position();
  startEuler_ = GetObject().Euler();
  guestLevel_GameFlow = Find<GuestLevel_GameFlow>(Search::IncludeHidden);
  guest_References = Find<GuestLevel_References>(Search::IncludeHidden);
  if (guest_PenController) guest_PenController->guestLevel_TheGuestController = *this;
  if (skipUI) skipUI->Hide();
  if (skipUI2) skipUI2->Show();
}

void GuestLevel_TheGuestController::OnUpdate() {
  if (isMovingCheckpoint) MoveToTheCheckpoint();
  if (isRunningFromTheCop) RunFromTheCop();
  if (isMovingInside) MoveInside();
  if (isMovingOutside) MoveOutside();
}

bool GuestLevel_TheGuestController::Step(const Object& target, float speed, float turnSeconds, const char* gait) {
  Object& self = GetObject();
  const Vec3 to = target.Position();
  const float distance = glm::length(self.Position() - to);
  // Relies on MoveTowards stopping exactly on the target, so arrival shows up on the call after
  // the last step. At 1.6 metres a second and a frame of 0.02 seconds a step is 0.032 metres: from
  // 0.02 away the figure lands on the target, and the next frame returns true.
  if (distance <= 0) {
    anim->SetBool(gait, false);
    return true;
  }
  self.SetPosition(MoveTowards(self.Position(), to, speed * Time().delta));
  // About the upright only: a target at another height must not tip the figure over.
  if (distance > kNoTurnWithin) tween::Face(self, to, turnSeconds);
  anim->SetBool(gait, true);
  return false;
}

void GuestLevel_TheGuestController::MoveToTheCheckpoint() {
  if (!Step(*guest_References->checkpointTarget, moveSpeed, 0.15f, "Walk")) return;
  isMovingCheckpoint = false;
  if (!hasTalked) StartRoutine(TalkDelay());
}

void GuestLevel_TheGuestController::RunFromTheCop() {
  if (!Step(*guest_References->runTarget, 2 * moveSpeed, 0.1f, "Run")) return;
  isRunningFromTheCop = false;
  // One rejection sends both the guest and the cop through here, so only the guest may hand on;
  // otherwise the queue would skip someone.
  if (isCop) {
    GetObject().SetPosition(initialPosition);
    GetObject().SetEuler(startEuler_);  // Facing the queue again.
  } else {
    guestLevel_GameFlow->HandOn();
  }
}

void GuestLevel_TheGuestController::MoveInside() {
  if (!Step(*guest_References->insideTarget, moveSpeed, 0.1f, "Walk")) return;
  isMovingInside = false;
  guestLevel_GameFlow->HandOn();
}

void GuestLevel_TheGuestController::MoveOutside() {
  if (!Step(*guest_References->dissapointTarget, moveSpeed, 0.1f, "Walk")) return;
  isMovingOutside = false;
  guestLevel_GameFlow->HandOn();
}

Routine GuestLevel_TheGuestController::TalkDelay() {
  hasTalked = true;
  co_await Seconds(kTalkPause);
  if (LevelIsOver()) co_return;  // The day is decided: this guest is only walking through.
  if (idCard) {
    drawCamera->Show();
    idCard->Offer();  // The controls follow the card's hand-back.
  } else {
    OpenVerdict();
  }
}

void GuestLevel_TheGuestController::OpenVerdict() {
  if (Judged() || LevelIsOver()) return;
  colorButtons->Show();
  if (info) info->Show();
  drawCamera->Show();
}

bool GuestLevel_TheGuestController::TakeVerdict() {
  // The day is tested first, so a refusal for that reason does not spend the guest's one verdict.
  if (LevelIsOver() || !judged_.Take()) return false;
  colorButtons->Hide();
  if (info) info->Hide();
  return true;
}

void GuestLevel_TheGuestController::Conclude(bool approved) const {
  // This case comes first so that letting in a bad guest who is also the last loses instead of
  // winning. When neither case holds, the day goes on.
  if (approved && isBadGuy) {
    FinishMinigame(*this, false, kEndDelay);
  } else if (theLastOne) {
    FinishMinigame(*this, true, kEndDelay);
  }
}

void GuestLevel_TheGuestController::Mark(Color ink, Graphic& mark) {
  // The ink is set before the pen is shown, since showing it starts its flight.
  penInk->materials[0].color = ink;
  drawPen->Show();  // And it flies to the list.
  tween::Fade(mark, kMarkAlpha, kMarkSeconds);
}

void GuestLevel_TheGuestController::RightBTN() {
  if (!TakeVerdict()) return;
  Mark({0, 1, 0, 1}, *aproveDraw);
  StartRoutine(guest_PenController->AproveActions());
}

void GuestLevel_TheGuestController::LeftBTN() {
  if (!TakeVerdict()) return;
  Mark({1, 0, 0, 1}, *rejectDraw);
  StartRoutine(guest_PenController->RejectActions());
}

void GuestLevel_TheGuestController::GlitzaraAprove() {
  if (!TakeVerdict()) return;
  StartRoutine(guest_PenController->AproveActions());
}

void GuestLevel_TheGuestController::GlitzaraRejectNormal() {
  if (!TakeVerdict()) return;
  StartRoutine(MoveOutsideDelay());
  // The pen hides the close-up and concludes for the other verdicts; this one bypasses it, so both
  // are done here.
  drawCamera->Hide();
  Conclude(false);  // A rejection: on the last guest it wins, as any other does.
}

void GuestLevel_TheGuestController::GlitzaraReject() {
  if (Judged() || LevelIsOver()) return;
  // Her panel stays until a video is shown, so that with none ready she can still be judged another way.
  RequestReward({.video = {.placement = "Guest", .event = "Guest", .reports = VideoReports::EventShowAttribution}},
                [this] {
                  // The callback asks for the verdict afresh, since the guest may have been judged
                  // or the day decided between the request and the video.
                  if (TakeVerdict()) StartRoutine(OnRewardedVideoCompleted());
                });
}

Routine GuestLevel_TheGuestController::OnRewardedVideoCompleted() {
  co_await Seconds(kVideoGrace);
  co_await guest_PenController->RejectActions();
}

Routine GuestLevel_TheGuestController::MoveInsideDelay() {
  co_await Seconds(kBeforeReaction);
  if (source) {
    source->clip = yeehowSFX;
    source->Play();
  }
  anim->SetTrigger("HappyJump");
  // With the pen's second before it, a guest let in sets off 1 + 1 + 0.8 = 2.8 seconds after the
  // verdict at the default delay.
  co_await Seconds(moveInsideDelayValue);
  isMovingInside = true;
}

Routine GuestLevel_TheGuestController::RunDelay() {
  co_await Seconds(kBeforeReaction);
  // The cop runs this same routine alongside the rejected guest, but has no fear to show.
  if (!isCop) anim->SetTrigger("FearLook");
  co_await Seconds(runDelayValue);
  if (runSource) runSource->Play();
  isRunningFromTheCop = true;
}

Routine GuestLevel_TheGuestController::MoveOutsideDelay() {
  co_await Seconds(kBeforeReaction);
  anim->SetTrigger("Dissapoint");
  if (source) source->Play();
  co_await Seconds(moveInsideDelayValue);
  isMovingOutside = true;
}

Routine GuestLevel_TheGuestController::MoveCheckPointDelay() {
  co_await Seconds(moveCheckPointDelayValue);
  isMovingCheckpoint = true;
}

void GuestLevel_TheGuestController::CheckWiring(Wiring& wiring) const {
  wiring.Need(anim, "anim");
  wiring.Gesture(anim, "Run");
  // A cop only runs, so the links for walking and judging are not asked of it.
  if (isCop) return;
  for (const char* gesture : {"Walk", "HappyJump", "FearLook", "Dissapoint"}) wiring.Gesture(anim, gesture);
  for (const auto& [link, name] : {std::pair{colorButtons, "colorButtons"}, {drawCamera, "drawCamera"}}) {
    wiring.Need(link, name);
  }
  // Every verdict but the plain sulk is carried out by the pen.
  wiring.Need(guest_PenController, "guest_PenController");
  wiring.Need(drawPen, "drawPen");
  wiring.Need(penInk, "penInk");
  wiring.Need(aproveDraw, "aproveDraw");
  wiring.Need(rejectDraw, "rejectDraw");
  if (guest_PenController && drawPen) {
    // Mark shows `drawPen` to start the flight, which works only if the pen's component sits on
    // that same object.
    wiring.Holds(&guest_PenController->GetObject() == drawPen.Get(), "the guest's pen on its drawPen");
  }
}

}  // namespace vow
