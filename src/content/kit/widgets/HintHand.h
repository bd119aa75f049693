#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace vow {

enum class HintMove {
  Tap,
  Mash,  ///< Quick taps.
  Hold,
  Swipe,       ///< From its place by `reach`, or to `to`.
  SideToSide,  ///< To and fro by `reach`, with its place in the middle.
  Scribble,
  Circle,
};

struct Hint {
  HintMove move = HintMove::Tap;
  Ref<Object> target;  ///< A UI element or an object in the world, for the fingertip to keep to. Optional.
  Vec2 at{0};          ///< From the target, or else from the middle of the parent.
  Vec2 reach{360, 0};
  Ref<Object> to;       ///< Where a swipe ends, in place of `reach`. Optional.
  std::string caption;  ///< A word or two under the hand. Optional.
};

/// A gloved hand that shows a touch over and over, from the start each time that it is shown. It blocks no touch.
Object& AddHint(Object& screen, const Hint& hint);

}  // namespace vow
