/*
 * Banks elapsed time in frames, pays out whole ones and carries the fraction over.
 */
#include "engine/window/FramePacer.h"

#include "engine/scene/Clock.h"

namespace vow {

int FramePacer::FramesOwed(double elapsed) {
  owed_ += elapsed / kFrameSeconds;
  // A balance of 9 becomes 6.5: six frames now, a half carried.
  if (owed_ >= kMaxFrames + 1) owed_ = kMaxFrames + 0.5;
  const int frames = int(owed_);
  owed_ -= frames;
  return frames;
}

}  // namespace vow
