#pragma once

#include <functional>
#include <string>

#include "content/kit/modelling/Shape.h"
#include "engine/render/Mesh.h"

namespace vow {

/// Runs on a worker thread, and only if the model is drawn, so it must hold what it needs by value.
using ShapeRecipe = std::function<Shape()>;

/// The mesh shared by everything that asks for `key`, which must name all that the recipe depends on.
Mesh Model(const std::string& key, ShapeRecipe recipe);

}  // namespace vow
