#pragma once

#include "engine/base/Color.h"
#include "engine/ui/UiRect.h"

namespace vow {

class UiPainter;

/// Something drawn in an element's rectangle, while the component is enabled.
class Graphic : public Component {
 public:
  Color color = kWhite;
  /// Whether it keeps the pointer from what lies under it. An element with a control always does.
  bool blocksPointer = false;

  /// Called only when a frame is drawn.
  virtual void Draw(UiPainter& painter, const Rect& bounds) = 0;

 protected:
  /// Being on no canvas, where it would never be seen, is a wiring fault.
  void OnStart() override;
};

}  // namespace vow
