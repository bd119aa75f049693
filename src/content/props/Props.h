#pragma once

#include <string>
#include <vector>

#include "content/kit/modelling/Model.h"
#include "content/props/Furniture.h"
#include "content/props/Keepsakes.h"
#include "content/props/Plants.h"

namespace vow {

struct Prop {
  std::string name;
  ShapeRecipe recipe;
};

/// Every common prop, in its usual colours.
std::vector<Prop> AllProps();

}  // namespace vow
