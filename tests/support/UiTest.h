/*
 * Lets UI tests act as a finger on a canvas. Each gesture feeds the input and then steps frames,
 * so its effects have happened when the call returns. A drag is Press, MoveTo and Release in that
 * order, as Release lifts wherever the pointer is.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineTest.h"

namespace vow {

/// An empty screen canvas and a finger.
class UiTest : public EngineTest {
 protected:
  void Press(Vec2 point) {
    Frames(1);
    TheInput().FeedPress(point);
    Frames(1);
  }
  void MoveTo(Vec2 point, int frames = 5) {
    TheInput().FeedMove(point);
    TheInput().SpreadOver(frames);
    Frames(frames);
  }
  void Release() {
    TheInput().FeedRelease(Pointer().position);
    Frames(1);
  }
  void Tap(Vec2 point) {
    Press(point);
    Release();
  }
  void Tap(const Object& element) { Tap(VisibleRect(element).value().Centre()); }

  Camera& AddCamera(Vec3 position) { return Add("camera", position).Add<Camera>(); }

  Object& root = engine.ActiveScene().Root();
  Object& canvas = AddScreenCanvas(root, "canvas");
};

}  // namespace vow
