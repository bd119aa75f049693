#pragma once

#include "engine/scene/Object.h"

namespace vow {

class DrawList;

/// A component that is seen, while it is enabled and its object is active. Drawing never changes the game.
class Drawable : public Component {
 public:
  /// Adds what it looks like now.
  virtual void Submit(DrawList& list) const = 0;
};

}  // namespace vow
