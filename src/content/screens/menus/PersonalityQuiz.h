#pragma once

namespace vow {

struct Day;

/// On the quiz's day, until it has been taken, the quiz comes before the play button does.
void AddPersonalityQuiz(const Day& day);

}  // namespace vow
