/*
 * Tallies two-way answers page by page, shows a blurred verdict, and swaps in the readable one
 * from the reward callback. Closing hands control back to the quiz stop.
 */
#include "game/runner/LieQuizController.h"

#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "game/runner/HaltingStops.h"
#include "game/services/Rewarded.h"

namespace vow {

// The count is a reference to optionA or optionB, so both buttons share this path.
void LieQuizController::Answer(int& count) {
  At(questions, questionIndex)->Hide();
  ++count;
  if (questionIndex + 1 < int(questions.size())) {
    At(questions, ++questionIndex)->Show();
    return;
  }
  if (optionA != optionB) LogInfo("Option {} is more", optionA > optionB ? 'A' : 'B');
  // With five questions, three A answers against two B give 3 > 2 and so resultB.
  Result(optionA > optionB ? resultB : resultA);
}

void LieQuizController::Result(Ref<Object> blurResult) {
  HideAll(questions);
  ShowAll({blurResult, resultBlur1, resultBlur2});
}

void LieQuizController::SeeResult(Ref<Object> result) {
  RequestReward({.video = {.placement = "RV_LiarQuiz", .event = "LiarQuizRV", .resumeTime = true}},
                Call(*this, &LieQuizController::ResultEvent, result));
}

Routine LieQuizController::ResultEvent(Ref<Object> result) {
  co_await Seconds(0.1f);
  HideAll(closingObjs);
  LogInfo("result");
  HideAll({resultBlur1, resultBlur2});
  result->Show();
}

void LieQuizController::Close() {
  // Its buttons can still be pressed while it shrinks.
  if (!closed_.Take()) return;
  // The walk resumes 1.5 seconds after Exit, by when the half-second shrink is over.
  Require<Runner_Quiz>().Exit();
  tween::Scale(GetObject(), 0, 0.5f).Ease(Ease::InBack).OnComplete(*this, Hiding(GetObject()));
  LogInfo("Close Button RV");
}

}  // namespace vow
