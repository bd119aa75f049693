/*
 * Opens screens on their layers, completes places that lack a size, and finds where objects appear
 * on the screen.
 */
#include "content/kit/widgets/Screens.h"

#include "engine/render/Camera.h"

namespace vow {

Object& AddScreen(Object& parent, std::string name, UiLayer layer) {
  return AddScreenCanvas(parent, std::move(name), int(layer));
}

Place Sized(Place place, Vec2 usual) {
  for (const int axis : {0, 1}) {
    // A stretched side with size 0 fills its parent exactly, so it is kept. A size of {300, 0}
    // with a usual {264, 76} becomes {300, 76}.
    if (place.size[axis] == 0 && place.stretch[axis] == 0) place.size[axis] = usual[axis];
  }
  return place;
}

std::optional<Vec2> ScreenPointOf(const Object& object) {
  const Canvas* canvas = object.FindInParents<Canvas>();
  // On a screen canvas the position already is a screen point, and no camera is needed.
  if (canvas && canvas->space == Canvas::Space::Screen) return Vec2(object.Position());
  const Camera* camera = Camera::TryMain();
  if (!camera) return std::nullopt;
  const Vec3 point = camera->WorldToScreen(object.Position());
  // A point behind the camera would still project to somewhere on the screen.
  return point.z > camera->nearPlane ? std::optional(Vec2(point)) : std::nullopt;
}

}  // namespace vow
