#pragma once

#include "engine/scene/Object.h"

namespace vow {

/// A scarlet parrot on a golden stand, facing +z; the bird adds half a metre to `perchHeight`. It bobs, blinks and now
/// and then flaps. The Animator on the returned object also knows "Flap" and "Talk".
Object& BuildParrot(Object& parent, Vec3 position = {}, float yaw = 0, float perchHeight = 1);

}  // namespace vow
