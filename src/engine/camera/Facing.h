#pragma once

#include "engine/scene/Object.h"

namespace vow {

/// Turns the object about the vertical toward `heading` (its height is ignored) by at most `maxDegrees`, and returns
/// whether it now faces that way. A level heading of zero leaves it as it is, facing.
bool TurnToward(Object& object, Vec3 heading, float maxDegrees);

/// Keeps its object turned to the main camera, as a world canvas or a flat icon wants to be: its +z along the camera's
/// view. Set in each frame after the cameras have moved, whatever the time scale.
class FaceCamera : public Component {
 public:
  bool upright = true;  ///< Turns about the vertical only, as a sign on a post does.

 private:
  void OnLateUpdate() override;
};

}  // namespace vow
