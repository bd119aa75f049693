#pragma once

#include "content/ceremony/Hall.h"
#include "game/ceremony/special/VisitorIntro.h"

namespace vow {

struct Visit {
  Person visitor;
  std::string firstLine, secondLine;  ///< The first is said in close-up.
  float distance = 3.6f;              ///< Metres down the aisle at which they wait.
};

/// Stages `intro`, which starts at Play. The hall's file and couples stay away until it is over.
void StageVisit(const Day& day, const Hall& hall, VisitorIntro& intro, const Visit& visit);

}  // namespace vow
