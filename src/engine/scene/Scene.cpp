/*
 * Creates a scene whose root object bears the scene's own name.
 */
#include "engine/scene/Scene.h"

namespace vow {

Scene::Scene(int index, std::string name) : index_(index), name_(std::move(name)), root_(new Object(name_, nullptr)) {}

}  // namespace vow
