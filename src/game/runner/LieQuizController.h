#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

/// On the panel of a walk's quiz: questions with two answers, then a verdict that a video makes readable.
class LieQuizController : public Behaviour {
 public:
  Objects questions;    ///< The pages; only the first is shown.
  Ref<Object> resultA;  ///< The page for mostly B answers, and for a tie.
  Ref<Object> resultB;  ///< The page for mostly A answers.
  Ref<Object> resultBlur1, resultBlur2;
  Objects closingObjs;  ///< Hidden when the verdict is revealed.

  int questionIndex = 0;
  int optionA = 0, optionB = 0;

  void OptionA() { Answer(optionA); }
  void OptionB() { Answer(optionB); }
  void Result(Ref<Object> blurResult);
  /// Shows a video, if there is one, and `result` with it.
  void SeeResult(Ref<Object> result);
  void Close();

 private:
  void Answer(int& count);
  Routine ResultEvent(Ref<Object> result);

  Once closed_;
};

}  // namespace vow
