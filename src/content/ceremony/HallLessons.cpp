/*
 * Adds two guided lessons on top of a desk that is already built. Each puts a lesson component on
 * the queue's object, hands it tips and pointing fingers, and restricts or extends the desk's own
 * buttons. The signing lesson moves forward through click handlers on Approve and Done.
 */
#include "content/ceremony/HallLessons.h"

#include "content/ceremony/Desk.h"
#include "content/kit/widgets/Glove.h"
#include "content/kit/widgets/Widgets.h"
#include "content/screens/tutorial/CatGuide.h"
#include "game/ceremony/HallTutorials.h"
#include "game/ceremony/SignPart.h"
#include "game/core/shapes/Visibility.h"
#include "game/core/tutorial/TutEffects.h"

namespace vow {
namespace {

/// A hand that keeps tapping at `place`. It starts shown.
Object& AddTappingFinger(Object& screen, const Place& place) {
  Object& finger = AddElement(screen, "finger", place);
  AddGlove(finger);
  auto& tapping = finger.Add<TutEffects>();
  tapping.effects = TutEffects::Effects::tap;
  tapping.easeType = Ease::InOutSine;
  tapping.targetDirectionX = tapping.targetDirectionY = -0.22f;
  tapping.duration = 0.6f;
  return finger;
}

constexpr float kTipSeconds = 30;  ///< Long enough for the slowest reader; the player's next step ends each sooner.

Object& PointAtApprove(Object& screen) { return AddTappingFinger(screen, AtBottom(320, 120)); }

// Starts as a tapping finger and is then turned into a slide of 440 across, with a slower stroke.
// The easing set for the tap still applies.
Object& AddSigningFinger(Object& screen) {
  Object& finger = AddTappingFinger(screen, AtCentre(-260, -130));
  auto& motion = finger.Get<TutEffects>();
  motion.effects = TutEffects::Effects::specificSlide;
  motion.targetDirectionX = 440;
  motion.targetDirectionY = 30;
  motion.duration = 1.2f;
  motion.canFade = true;
  return finger;
}

}  // namespace

void AddSigningLesson(Object& queue, const Desk& desk, const CatGuide& guide) {
  Object& hints = AddScreen(queue, "signing lesson", UiLayer::Hud);
  auto& lesson = queue.Add<TutorialLevel_TutController>();
  lesson.infoParent = hints;
  lesson.approveInfo = guide.AddTip(hints, "All green: a purr-fect match! Tap Approve.");
  // This finger hangs on the verdict screen and not on the hints, so it comes and goes with the
  // button it points at.
  lesson.aproveFinger = PointAtApprove(desk.verdictUi);
  lesson.signInfo = guide.AddTip(hints, "Now sign with your finger. Any squiggle will do!");
  lesson.acceptSignInfo = guide.AddTip(hints, "A masterpiece! Now tap Done.");
  lesson.acceptSignFinger = AddTappingFinger(hints, AtBottom(200, 170));
  lesson.signFinishUi = desk.signing.finishUI;
  lesson.AproveInfoTime = lesson.SignInfoTime = lesson.FinishSignInfoTime = kTipSeconds;
  // Takes the place of the banner hint that BuildDesk assigned, which stays hidden as it was
  // built.
  desk.signing.tutorial = AddSigningFinger(hints);
  // Fingers are built shown, so these two must be hidden for the lesson to bring them out in turn.
  HideAll({hints, lesson.acceptSignFinger, desk.signing.tutorial});

  // With Reject dead, the lesson needs no path for a refusal.
  desk.reject.interactable = false;
  desk.approve.onClick.Add(Call(lesson, &TutorialLevel_TutController::SignTutorial));
  // The lesson closes first, and then the whole hint screen goes, with whatever tip or finger is
  // still on it.
  desk.finish.onClick.Add(InOrder({Call(lesson, &TutorialLevel_TutController::CloseAfterSign), Hiding(hints)}));
}

void AddFirstCoupleLesson(Object& queue, const Desk& desk, const CatGuide& guide, std::string tip) {
  Object& hint = AddElement(desk.verdictUi, "first couple lesson");
  PointAtApprove(hint);
  guide.AddTip(hint, std::move(tip)).Show();
  // The tip is shown inside a hidden parent, so that showing the parent alone brings out the
  // finger and the tip together.
  hint.Hide();

  auto& lesson = queue.Add<WeddingTutorial>();
  lesson.rejectButton = desk.reject;
  lesson.handTutorial = hint;
}

}  // namespace vow
