#pragma once

#include <array>
#include <string>

#include "content/kit/figure/Person.h"
#include "game/minigames/investigation/lie_detector/LieMeter.h"

namespace vow {

struct Statement {
  std::string words;
  bool truth = false;
};

/// Who is tested, what he swears to, and what is said at the end.
struct LieTest {
  Person man, woman;
  std::array<Statement, LieMeter::kStatements> statements;
  std::string verdict;       ///< Over the two final buttons.
  std::string marry, leave;  ///< Their labels: the first wins the day.
  std::string joy;           ///< Hers, when they are married.
  std::string plea;          ///< His, when they are not.
};

/// The detector's room, with the man strapped in and his partner beside him, under `minigame`, which should be hidden
/// until it begins. Its camera is shown with it.
LieMeter& AddLieDetector(Object& minigame, const LieTest& test);

}  // namespace vow
