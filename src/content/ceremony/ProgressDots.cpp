/*
 * Draws one dot for each queued couple and keeps it in step with the queue. OnUpdate lights the
 * next dot once the file shows that couple, and Mark turns a lit dot into a tick or a cross. Marks
 * come from the day's decision effects or, for a couple registered through MarkWithoutStamp, from
 * watching the queue's count of wrong verdicts.
 */
#include "content/ceremony/ProgressDots.h"

#include "content/ceremony/HallRoom.h"
#include "content/screens/Day.h"
#include "game/ceremony/CoupleController.h"
#include "game/ceremony/CoupleQueue.h"
#include "game/ceremony/NotebookController.h"
#include "game/core/flow/GameManager.h"

namespace vow {
namespace {

constexpr float kSpacing = 68;
constexpr float kTrayHeight = 60;

}  // namespace

void ProgressDots::AddDot() {
  Object& tray = GetObject();
  // The first dot is centred at 47.6 and the second at 115.6. The tray is then 163.2 wide, which
  // leaves the same 47.6 after the last dot as before the first.
  const Place place{.anchor = anchor::kLeft, .at = {(float(dots_.size()) + 0.7f) * kSpacing, 0}, .size = Vec2(46)};
  dots_.emplace_back(AddImage(tray, "dot", style::Flat(kWhite.WithAlpha(0.4f), style::kRound), place));
  tray.Get<UiRect>().SetSize({(float(dots_.size()) + 0.4f) * kSpacing, kTrayHeight});
  // A lone couple gets no tray; it appears when the second dot is added.
  tray.SetActive(dots_.size() > 1);
}

void ProgressDots::MarkWithoutStamp(CoupleController& couple) { unstamped_ = couple; }

void ProgressDots::OnUpdate() {
  // coupleNum - 1 is the couple judged last, so this waits until the registered couple has been
  // passed. Clearing the reference makes the mark happen once.
  if (unstamped_ && queue->coupleNum > 0 && At(queue->couples, queue->coupleNum - 1).Get() == unstamped_.Get()) {
    unstamped_ = {};
    // An unchanged count of wrong verdicts since this couple's dot was lit means a tick; 1 then
    // and 2 now means a cross. This has to run before the code below, which renews that count for
    // the next couple.
    Mark(queue->falseCount == wrongBefore_);
  }
  // After the first dot is lit, lit_ is 1 and coupleNum still 0, so nothing more happens until a
  // verdict raises the count. The second test keeps the index within the dots.
  if (lit_ > queue->coupleNum || lit_ == std::ssize(dots_)) return;
  // The count moves on at the verdict, but the file only when the next couple is called.
  const bool called = queue->NotebookController->ManName->text == At(queue->couples, lit_)->ManName;
  // The file counts as moved on when it bears the next man's name, so men who follow each other in
  // the queue need different names.
  if (!called) return;
  dots_[lit_++]->picture = style::Chip(hue::kGold);
  wrongBefore_ = queue->falseCount;
}

void ProgressDots::Mark(bool right) {
  // Relies on the queue having counted the verdict already: after the first one coupleNum is 1 and
  // dot 0 is marked. Before any verdict this is -1, and the call does nothing.
  const int judged = queue->coupleNum - 1;
  if (judged < 0 || judged >= lit_) return;
  Image& dot = *dots_[judged];
  dot.picture = style::Chip(right ? hue::kGreen : hue::kRed);
  AddImage(dot.GetObject(), right ? "tick" : "cross", right ? icon::Tick() : icon::Cross(), Filling(Vec2(9)));
  tween::PunchScale(dot.GetObject(), Vec3(0.6f), 0.4f, 4);
}

ProgressDots& AddProgressDots(const Day& day, CoupleQueue& queue) {
  Object& screen = AddScreen(queue.GetObject(), "progress", UiLayer::Hud);
  Object& tray = AddImage(screen, "dots", style::Flat(hue::kPurple.outline, style::kRound), AtTop(0, 182)).GetObject();
  auto& dots = tray.Add<ProgressDots>();
  dots.queue = queue;
  WhenShown(*day.game.trueDecisionEffect, Call(dots, &ProgressDots::Mark, true));
  WhenShown(*day.game.falseDecisionEffect, Call(dots, &ProgressDots::Mark, false));
  return dots;
}

}  // namespace vow
