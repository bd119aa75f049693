/*
 * Gives the craft props their sounds and buzzes, each behaviour playing the HapticSource that must
 * be on its own object.
 */
#include "content/sets/craft/CraftFeedback.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"

namespace vow {

void TapFeedback::OnPress() {
  Mixer().PlayOneShot(clip);
  GetObject().Get<HapticSource>().Play();
}

void FeelWhileSounding::OnUpdate() {
  // Time adds up only while the source plays, so a pause keeps what has built up towards the next
  // buzz.
  if (!source->IsPlaying() || (since_ += Time().delta) < kEvery) return;
  since_ = 0;
  GetObject().Get<HapticSource>().Play();
}

void BuzzWhen::OnUpdate() {
  if (buzzed_ || !done()) return;
  buzzed_ = true;
  GetObject().Get<HapticSource>().Play();
}

void AddTapFeedback(Object& object, AudioClip clip) {
  object.Add<HapticSource>(haptic::kLight);
  object.Add<TapFeedback>().clip = std::move(clip);
}

}  // namespace vow
