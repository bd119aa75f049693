#pragma once

#include <string>

#include "engine/render/QuadBatch.h"
#include "engine/ui/UiRect.h"

namespace vow {

/// The root of a tree of UI elements, made by the functions below. Children cover their parents, and later siblings
/// cover earlier ones.
class Canvas : public QuadSource {
 public:
  enum class Space { Screen, World };

  Space space = Space::Screen;
  /// Among screen canvases the highest is on top, and of equals the last in the hierarchy.
  int sortOrder = 0;

  /// Has a screen canvas take the screen's present size.
  void FitScreen();

  void Fill(QuadBatch& batch) const override;
  std::optional<Mat4> CanvasToWorld() const override;
  int SortOrder() const override { return sortOrder; }
};

/// A canvas that fills the screen: its elements' world positions are screen units. `parent` is no UI element,
/// and stays unmoved.
Object& AddScreenCanvas(Object& parent, std::string name, int sortOrder = 0);

/// A canvas of `size` units on a surface `width` metres wide, read when looking along the object's +z. It is drawn
/// in the world and pressed through the camera.
Object& AddWorldCanvas(Object& parent, std::string name, Vec2 size, float width);

/// Fades its element and all below it as one.
class UiGroup : public Component {
 public:
  float alpha = 1;
  bool blocksPointer = true;  ///< When false, touches pass through them all.
};

/// Cuts its element and all below it to its rectangle.
class UiClip : public Component {};

/// While an object with this is hidden, having once been active, no control answers to the pointer.
class UiInputSwitch : public Component {
 private:
  void OnCreate() override;
};

}  // namespace vow
