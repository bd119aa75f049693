#pragma once

#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Engine.h"

namespace vow {

/// Knows which virtual camera is live, and steps the main camera's rig.
class CameraDirector : public System {
 public:
  CameraDirector();

  /// Null when none is shown.
  VirtualCamera* Live() const { return shown_.empty() ? nullptr : shown_.back(); }

  void Add(VirtualCamera& camera) { shown_.push_back(&camera); }
  void Remove(VirtualCamera& camera) { std::erase(shown_, &camera); }

 private:
  void Step(float seconds) const;

  std::vector<VirtualCamera*> shown_;  ///< Oldest first.
  bool sceneIsNew_ = true;
};

}  // namespace vow
