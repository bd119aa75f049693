/*
 * Polls the walker each frame and turns changes in its state into sounds and haptics, and does
 * likewise for a rocket that leaves its starting place. Each ending cue is played once, guarded by
 * a flag.
 */
#include "content/sets/escape/EscapeCues.h"

#include "content/kit/sound/Sfx.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/Engine.h"
#include "game/minigames/action/stealth_escape/EscapeWalker.h"

namespace vow {
namespace {

/// Seconds between her soft steps.
constexpr float kStepSeconds = 0.36f;

}  // namespace

void EscapeCues::OnUpdate() {
  if (over_) return;
  if (walker->Finish) {
    over_ = true;
    (walker->isCaught ? caught : free)->Play();
    TheHaptics().Play(walker->isCaught ? haptic::kMedium : haptic::kLight);
    return;
  }
  const bool walking = walker->isMoving;
  // The exchange runs only while she walks, so the buzz comes on the first walking frame alone.
  // The assignment below clears the flag when she stops.
  if (walking && !std::exchange(walking_, walking)) TheHaptics().Play(haptic::kLight);  // Off she goes.
  walking_ = walking;
  // Counts while she stands too, so after a pause the first step sounds at once.
  sinceStep_ += Time().delta;
  if (walking && sinceStep_ >= kStepSeconds) {
    sinceStep_ = 0;
    steps->Play();
  }
}

EscapeCues& AddEscapeCues(EscapeWalker& walker) {
  Object& body = walker.GetObject();
  auto& cues = body.Add<EscapeCues>();
  cues.walker = walker;
  cues.steps = body.AddChild("steps").Add<AudioSource>(sfx::Footstep());
  cues.steps->volume = 0.5f;
  cues.caught = body.AddChild("gasp").Add<AudioSource>(sfx::Shock());
  cues.free = body.AddChild("chime").Add<AudioSource>(sfx::Sparkle());
  return cues;
}

void LiftOff::OnUpdate() {
  // Any difference from the position stored at the start counts as moving.
  if (lit_ || GetObject().Position() == parked_) return;
  lit_ = true;
  engine->Play();
  flame->Show();
  TheHaptics().Play(haptic::kRumble);
}

}  // namespace vow
