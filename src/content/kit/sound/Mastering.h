#pragma once

#include "engine/audio/Samples.h"

// The last steps of every sound, synthesised or baked.
namespace vow {

// As Samples::Loudness measures.
inline constexpr float kEffectLoudness = -16;
inline constexpr float kMusicLoudness = -21;

/// Puts the sound in a bright hall, without making it longer. `amount` is about 0.1 for a room, 0.4 for a church.
void AddReverb(Samples& sound, float amount);

/// Cuts the sound to `frames` and lays what rang on over its start, so that it loops without a seam.
void WrapAround(Samples& sound, int frames);

/// Cuts the sound to `frames`, fading it out over the last `fadeSeconds`.
void FadeOut(Samples& sound, int frames, double fadeSeconds);

}  // namespace vow
