#pragma once

#include <string>

#include "baker/Score.h"
#include "engine/audio/Samples.h"

namespace vow {

/// Plays `score` on the instruments of a General MIDI sound font, and mixes it to a finished stereo sound. Throws
/// std::runtime_error when the font or the score is at fault.
Samples Perform(const Score& score, const std::string& soundFont);

}  // namespace vow
