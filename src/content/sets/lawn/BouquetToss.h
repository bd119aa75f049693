#pragma once

#include <vector>

#include "content/kit/figure/Person.h"
#include "engine/scene/Object.h"

namespace vow {

class BouqetTossController;

struct Catcher {
  Person person;
  float x = 0;  ///< Along the row, in metres from its middle.
  bool right = false;
  std::string line;            ///< What they say when they catch it.
  std::string rest = "Stand";  ///< How they wait.
};

struct BouquetToss {
  Ref<Object> root;    ///< The row of guests on the lawn, the hand and the reticle; hidden until the fade.
  Ref<Object> camera;  ///< Through the bride's eyes; hidden.
  BouqetTossController& controller;  ///< Disabled until the toss.
};

/// The lawn before the hall's doors, the guests in a row on it, and the bride's hand; the stick and the hints on a
/// screen under `level`.
BouquetToss AddBouquetToss(Object& set, Object& level, const std::vector<Catcher>& catchers);

}  // namespace vow
