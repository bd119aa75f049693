#pragma once

#include "engine/audio/AudioClip.h"

// The music, balanced to lie under voices and effects at volume 1. All of it loops.
namespace vow::music {

AudioClip Hall();
AudioClip Outdoors();
AudioClip Suspense();
/// For the shops, the wardrobe and the crafts.
AudioClip Shop();
/// For chases and fights.
AudioClip Action();
AudioClip Harp();
AudioClip Guitar();
/// For cut-scenes and dates.
AudioClip Romance();

}  // namespace vow::music
