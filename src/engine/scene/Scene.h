#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace vow {

/// A tree of objects. It is built whole, and then wakes.
class Scene {
 public:
  Scene(int index, std::string name);

  /// Its place in the build list.
  int Index() const { return index_; }
  const std::string& Name() const { return name_; }

  /// The parent of the top-level objects, for builders that take a parent.
  Object& Root() const { return *root_; }
  Object& Add(std::string name, Vec3 position = {}, Vec3 euler = {}) {
    return root_->AddChild(std::move(name), position, euler);
  }

 private:
  int index_;
  std::string name_;
  std::unique_ptr<Object> root_;
};

struct SceneEntry {
  std::string name;
  std::function<void(Scene&)> build;
};

/// The game's scenes, addressed by index.
using BuildList = std::vector<SceneEntry>;

/// A recipe for an object that is made while the game runs. It builds under `parent` and returns what it made.
using Template = std::function<Object&(Object& parent)>;

}  // namespace vow
