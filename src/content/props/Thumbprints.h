#pragma once

#include "engine/ui/Picture.h"

namespace vow {

/// The three shapes a thumbprint takes, told apart at a glance.
enum class Whorl { Rings, Loop, Arch };

/// A thumbprint in ink, as it shows on a card or a dusted surface: ridges round a core of that shape.
Picture Thumbprint(Whorl shape, Color ink = 0x2C3870);

}  // namespace vow
