#include "content/cast/Heroine.h"

#include "content/cast/Cast.h"

namespace vow {

Figure BuildHeroine(Object& parent, Vec3 position, float yaw) {
  return BuildFigure(parent, cast::Heroine(), position, yaw);
}

}  // namespace vow
