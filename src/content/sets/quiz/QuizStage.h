#pragma once

#include <array>
#include <string>

#include "content/kit/figure/Person.h"
#include "game/minigames/investigation/couple_quiz/CoupleMatchTrend.h"

namespace vow {

/// The six questions, in the order of the quiz's buttons: the two of page 1, then of page 2 and of page 3.
using QuizQuestions = std::array<std::string, 6>;

struct QuizStage {
  CoupleMatchTrend& quiz;  ///< On `opening`.
  Object& opening;         ///< Hidden; showing it opens the quiz.
  Object& onHim;           ///< The intro's three shots, hidden.
  Object& onHer;
  Object& onBoth;
};

/// The couple on their stools on a quiz show's stage, under `minigame`, each beside a sign that shows their answers.
QuizStage AddQuizStage(Object& minigame, const Person& man, const Person& woman, const QuizQuestions& questions);

}  // namespace vow
