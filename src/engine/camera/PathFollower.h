#pragma once

#include "engine/camera/Path.h"
#include "engine/scene/Behaviour.h"

namespace vow {

/// While enabled, carries its object along a path, facing the way it leads. It stops at the end of an open path.
class PathFollower : public Behaviour {
 public:
  Path path;           ///< In the space of the object's parent.
  float speed = 0;     ///< Metres a second.
  float distance = 0;  ///< How far along it is.

 protected:
  void OnUpdate() override;
};

}  // namespace vow
