#include "engine/camera/CameraDirector.h"

#include "engine/camera/CameraRig.h"
#include "engine/render/Camera.h"

namespace vow {

CameraDirector::CameraDirector() {
  Engine& engine = TheEngine();
  engine.AddStep(Phase::Cameras, [this] { Step(Time().delta); });
  // A scene is drawn once before its first frame, and that picture too must be seen from the right place.
  engine.sceneChanged.Add(*this, [this] { sceneIsNew_ = true; });
  engine.AddStep(Phase::Output, [this] {
    if (std::exchange(sceneIsNew_, false)) Step(0);
  });
}

void CameraDirector::Step(float seconds) const {
  if (Camera* camera = Camera::TryMain()) RigOf(*camera).Step(Live(), seconds);
}

}  // namespace vow
