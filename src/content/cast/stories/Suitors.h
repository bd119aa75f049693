#pragma once

#include <string>
#include <vector>

#include "content/kit/figure/Person.h"

// The people in the dating app, and what is said at their dates.
namespace vow::cast {

/// One answer that the heroine can give.
struct DateAnswer {
  static constexpr int kEnds = -1;

  std::string choice;   ///< On its button.
  std::string her;      ///< What she says.
  std::string reply;    ///< And what comes back; it asks the next question, if there is one.
  int next = kEnds;     ///< The question that follows, or the end of the date.
  bool good = false;    ///< An ending that went well.
  bool leaves = false;  ///< An ending at which the partner gets up and goes.
};

/// A date: the partner's first line, which asks the first question, and each question's answers.
struct DateScript {
  std::string opening;
  std::vector<std::vector<DateAnswer>> questions;
};

struct Suitor {
  Person person;
  int age = 30;
  std::string blurb;  ///< On the card.
  std::string about;  ///< In the info panel.
  DateScript first, second;
};

/// In the order of the pile; a save holds their positions, so add to the end.
const std::vector<Suitor>& Suitors();

}  // namespace vow::cast
