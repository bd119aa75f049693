#pragma once

#include <functional>
#include <string>

#include "content/kit/modelling/Shape.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace vow {

/// Runs on a worker thread, and only if the model is drawn, so it must hold what it needs by value.
using ShapeRecipe = std::function<Shape()>;

/// The mesh shared by everything that asks for `key`, which must name all that the recipe depends on.
Mesh Model(const std::string& key, ShapeRecipe recipe);

/// A new child of `parent`, named `key`, that draws that model.
Object& AddModel(Object& parent, const std::string& key, ShapeRecipe recipe, Vec3 position = {}, Vec3 degrees = {});
/// The same for floors, walls and skies, which cast no shadow and never turn coarse.
Object& AddScenery(Object& parent, const std::string& key, ShapeRecipe recipe, Vec3 position = {}, Vec3 degrees = {});

/// A soft shadow on the floor under `parent`.
Object& AddBlobShadow(Object& parent, float radius);
/// The same as geometry, to build into a prop or a set; `radii` are in x and z.
Shape BlobShadow(Vec2 radii);

}  // namespace vow
