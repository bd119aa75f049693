/*
 * Makes the root objects of UI trees, registers them with the UI system and paints each tree into
 * a quad batch. A world canvas gives its object's matrix and is painted through the inverse of it;
 * a screen canvas gives none and is painted as it stands.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Screen.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"

namespace vow {

void Canvas::FitScreen() {
  if (space == Space::Screen) GetObject().Get<UiRect>().SetPlace({.at = ScreenSize() / 2.f, .size = ScreenSize()});
}

void Canvas::Fill(QuadBatch& batch) const {
  const std::optional<Mat4> toWorld = CanvasToWorld();
  // A canvas scaled to nothing has no inverse matrix, so it is left out of the batch.
  if (toWorld && glm::determinant(*toWorld) == 0) return;
  UiPainter(batch, toWorld ? glm::inverse(*toWorld) : Mat4(1)).PaintTree(GetObject());
}

std::optional<Mat4> Canvas::CanvasToWorld() const {
  return space == Space::World ? std::optional(GetObject().WorldMatrix()) : std::nullopt;
}

Object& AddScreenCanvas(Object& parent, std::string name, int sortOrder) {
  if (parent.WorldMatrix() != Mat4(1)) ReportError("the screen canvas {} is under a moved object", name);
  Object& object = AddElement(parent, std::move(name));
  auto& canvas = object.Add<Canvas>();
  canvas.sortOrder = sortOrder;
  canvas.FitScreen();
  TheUi().Register(canvas);
  return object;
}

Object& AddWorldCanvas(Object& parent, std::string name, Vec2 size, float width) {
  Object& object = AddElement(parent, std::move(name), {.size = size});
  // One canvas unit becomes width / size.x metres: 400 units on a surface 2 metres wide give a
  // scale of 0.005. The height follows from the same scale, and size.x must not be 0.
  object.SetLocalScale(width / size.x);
  auto& canvas = object.Add<Canvas>();
  canvas.space = Canvas::Space::World;
  TheUi().Register(canvas);
  return object;
}

void UiInputSwitch::OnCreate() { TheUi().Register(*this); }

}  // namespace vow
