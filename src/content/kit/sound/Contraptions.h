#pragma once

#include "engine/audio/AudioClip.h"

// Long effects that keep time with a machine.
namespace vow::sfx {

/// From the pull of the lever to the end of the run.
AudioClip LoveMeterRun();

}  // namespace vow::sfx
