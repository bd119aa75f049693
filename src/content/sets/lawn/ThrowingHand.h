#pragma once

#include "engine/scene/Object.h"

namespace vow {

class Animator;

struct ThrowingHand {
  Ref<Object> root;        ///< Turns about y only, to face the aim.
  Ref<Object> model;       ///< Its animated child: the arm in its glove, swung about the shoulder.
  Ref<Object> palm;        ///< Where the bouquet is held.
  Ref<Animator> animator;  ///< "Up" raises it behind the head, "Down" lowers it, and "Throw" swings it over.
};

/// The bride's right arm as she sees it, from a shoulder at `shoulder`. "Throw" calls its animator's event "Throw"
/// as the hand opens.
ThrowingHand AddThrowingHand(Object& parent, Vec3 shoulder);

}  // namespace vow
