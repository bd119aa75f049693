#include "content/kit/gestures/Gesture.h"

namespace vow {
namespace {

Clip& AddGesture(ClipSet& set, std::string name, Keys<Pose> keys, float period) {
  const auto gesture = std::make_shared<Gesture>(std::move(keys), period);
  set.Add(std::move(name), gesture);
  return gesture->Fade(0.28f);
}

}  // namespace

Pose Gesture::PoseAt(float time) const {
  time = std::fmod(time, period_);
  const auto next = std::find_if(keys_.begin(), keys_.end(), [time](const auto& key) { return key.time > time; });
  if (next == keys_.begin()) return next->value;
  const Key<Pose>& last = *std::prev(next);
  if (next == keys_.end()) return last.value;
  return Mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

Clip& AddCycle(ClipSet& set, std::string name, float beat, float seconds, const std::vector<Pose>& poses) {
  Keys<Pose> keys;
  for (std::size_t index = 0; index <= poses.size(); ++index) {
    keys.push_back({beat * float(index), poses[index % poses.size()]});
  }
  const float period = keys.back().time;
  const float rounds = std::max(std::round(seconds / period), 1.f);
  return AddGesture(set, std::move(name), std::move(keys), period).Lasts(rounds * period).Loop();
}

Clip& AddSequence(ClipSet& set, std::string name, Keys<Pose> keys) {
  const float length = keys.back().time;
  return AddGesture(set, std::move(name), std::move(keys), Clip::kToTheEnd).Lasts(length);
}

}  // namespace vow
