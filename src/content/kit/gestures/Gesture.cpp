/*
 * Makes clips out of key poses and finds the pose for a moment in time. Cycles and sequences
 * differ in how they lay out keys and length; both then go through one helper that puts the
 * gesture in the set and returns it for further settings.
 */
#include "content/kit/gestures/Gesture.h"

namespace vow {
namespace {

constexpr float kClearOfTheFace = 0.3f;

Gesture& AddGesture(ClipSet& set, std::string name, Keys<Pose> keys, float period, float length) {
  const auto gesture = std::make_shared<Gesture>(std::move(keys), period);
  set.Add(std::move(name), gesture);
  gesture->Lasts(length).Fade(0.28f);
  return *gesture;
}

}  // namespace

Gesture::Gesture(Keys<Pose> keys, float period) : keys_(std::move(keys)), period_(period) {
  // One key with a wrist nearer than 0.3 to the middle clears the flag for the whole clip, so it
  // does not flicker between keys.
  const bool wide = std::all_of(keys_.begin(), keys_.end(), [](const auto& key) {
    return std::min(key.value.arms[0].wrist.x, key.value.arms[1].wrist.x) >= kClearOfTheFace;
  });
  for (auto& key : keys_) key.value.flourishing = wide ? 1 : 0;
}

Gesture& Gesture::OutOfStep() {
  outOfStep_ = true;
  return *this;
}

Pose Gesture::PoseAt(float time, float lead) const {
  // With a lead of 0.5 and a period of 1.04 s, a figure starts 0.52 s into the round.
  time = std::fmod(outOfStep_ ? time + lead * period_ : time, period_);
  // Strictly later, so of two keys at the same time the second wins, and the division below never
  // has a zero span.
  const auto next = std::find_if(keys_.begin(), keys_.end(), [time](const auto& key) { return key.time > time; });
  if (next == keys_.begin()) return next->value;
  const Keyframe<Pose>& last = *std::prev(next);
  if (next == keys_.end()) return last.value;
  return Mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

Gesture& AddCycle(ClipSet& set, std::string name, float beat, float seconds, const std::vector<Pose>& poses) {
  Keys<Pose> keys;
  // Needs at least one pose. The extra step repeats the first pose as the closing key, so the
  // round ends where it began.
  for (std::size_t index = 0; index <= poses.size(); ++index) {
    keys.push_back({beat * float(index), poses[index % poses.size()]});
  }
  const float period = keys.back().time;
  // Whole rounds, and at least one: 2 s of a 0.14 s period gives 14 rounds, 1.96 s.
  const float rounds = std::max(std::round(seconds / period), 1.f);
  Gesture& cycle = AddGesture(set, std::move(name), std::move(keys), period, rounds * period);
  cycle.Loop();
  return cycle;
}

Gesture& AddSequence(ClipSet& set, std::string name, Keys<Pose> keys) {
  // Read before the keys are moved away.
  const float length = keys.back().time;
  return AddGesture(set, std::move(name), std::move(keys), Clip::kToTheEnd, length);
}

}  // namespace vow
