/*
 * Sets the scale of its own object by unscaled time, PopIn with a tween at each enabling and Throb
 * afresh on each update.
 */
#include "content/kit/widgets/Motions.h"

#include "engine/audio/AudioMixer.h"

namespace vow {

void PopIn::OnEnable() {
  // A tween left from an earlier showing would fight the new one over the scale.
  tween_.Kill();
  GetObject().SetLocalScale(from);
  tween_ = tween::Scale(GetObject(), 1, seconds).Ease(ease).Unscaled();
  if (sound) Mixer().PlayOneShot(sound);
}

void Throb::OnUpdate() {
  // The whole periods are dropped before the cast to float, which keeps the sine smooth after a
  // long run.
  GetObject().SetLocalScale(1 + amount * std::sin(float(std::fmod(Time().realNow / period, 1)) * kTau));
}

}  // namespace vow
