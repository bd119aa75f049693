#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

/// Everyone says that they are too different; her best friend has made them a quiz.
Person QuizGroom();
Person QuizBride();
Person BestFriend();

}  // namespace vow::cast
