#pragma once

#include "engine/animation/ClipSet.h"

namespace vow {

/// Overrides for someone who holds up a treasure on the right hand, whatever their mood. The kiss is for it.
SharedClips DotingGestures();

}  // namespace vow
