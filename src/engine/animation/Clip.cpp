/*
 * Builds a clip from tracks, spans of visibility and events, and writes its state at a given time.
 * The building methods return the clip so that calls can be chained, and those that add content
 * also stretch its length to cover it. Sample evaluates tracks and spans only; the player walks
 * through the events itself, relying on their order.
 */
#include "engine/animation/Clip.h"

namespace vow {
namespace {

// Needs at least one key. As `next` is later than `time` and `last` is not, the division is never
// by zero; two keys at the same time make a jump. Between keys at 0 and 0.6, time 0.3 gives 0.5,
// shaped by the later key's ease.
template <class T>
T ValueAt(const Keys<T>& keys, float time) {
  const auto next = std::find_if(keys.begin(), keys.end(), [time](const Keyframe<T>& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Keyframe<T>& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace

template <class T, class Write>
Clip& Clip::AddTrack(Tracked& target, Keys<T> keys, Write write) {
  if (keys.empty()) ThrowFault("a track of " + target.Describe() + " has no keys");
  Lasts(keys.back().time);
  // The writers hold plain references to their objects, so Sample must check the target before it
  // calls them.
  tracks_.push_back({target, [keys = std::move(keys), write = std::move(write)](float time, float weight) {
                       write(ValueAt(keys, time), weight);
                     }});
  return *this;
}

Clip& Clip::Move(Object& object, Keys<Vec3> keys) {
  return AddTrack(object, std::move(keys), [&object](Vec3 position, float weight) {
    object.SetLocalPosition(glm::mix(object.LocalPosition(), position, weight));
  });
}

Clip& Clip::Turn(Object& object, Keys<Vec3> keys) {
  return AddTrack(object, std::move(keys), [&object](Vec3 euler, float weight) {
    // Angles are interpolated before they become a rotation, so keys of 0 and 720 make two full
    // turns.
    const Quat rotation = FromEuler(euler);
    object.SetLocalRotation(weight < 1 ? glm::slerp(object.LocalRotation(), rotation, weight) : rotation);
  });
}

Clip& Clip::Scale(Object& object, Keys<Vec3> keys) {
  return AddTrack(object, std::move(keys), [&object](Vec3 scale, float weight) {
    object.SetLocalScale(glm::mix(object.LocalScale(), scale, weight));
  });
}

Clip& Clip::Tint(Tracked& target, Keys<Color> keys, std::function<void(Color)> set) {
  // The weight is ignored: a colour does not cross-fade, and the clip sampled last decides it.
  return AddTrack(target, std::move(keys), [set = std::move(set)](Color value, float) { set(value); });
}

Clip& Clip::Show(Object& object, float from, float to) {
  // All spans of an object share one entry, or each would hide what another shows.
  auto showing = std::find_if(showings_.begin(), showings_.end(),
                              [&](const Showing& each) { return each.object.Get() == &object; });
  if (showing == showings_.end()) showing = showings_.insert(showing, {object, {}});
  showing->spans.emplace_back(from, to);
  // An open end counts only by its start, or the clip would become infinitely long.
  return Lasts(to == kToTheEnd ? from : to);
}

Clip& Clip::At(float time, Action action) { return AddCue({time, std::move(action), {}}); }
Clip& Clip::At(float time, std::string eventName) { return AddCue({time, {}, std::move(eventName)}); }

Clip& Clip::AddCue(Cue cue) {
  Lasts(cue.time);
  // An event goes behind those of the same time, so they fire in the order they were added.
  const auto later = std::find_if(cues_.begin(), cues_.end(), [&](const Cue& each) { return each.time > cue.time; });
  cues_.insert(later, std::move(cue));
  return *this;
}

Clip& Clip::Lasts(float seconds) {
  length_ = std::max(length_, seconds);
  return *this;
}

Clip& Clip::Loop(float from) {
  // An animator wraps only if `from` lies before the end; otherwise the clip stops on its last
  // frame.
  loops_ = true;
  loopFrom_ = from;
  return *this;
}

Clip& Clip::Stay() {
  stays_ = true;
  return *this;
}

Clip& Clip::Then(std::string name) {
  next_ = std::move(name);
  return *this;
}

Clip& Clip::Fade(float seconds) {
  fade_ = seconds;
  return *this;
}

Clip& Clip::SpeedFrom(std::string parameter, float initial) {
  speedParameter_ = std::move(parameter);
  initialSpeed_ = initial;
  return *this;
}

Clip& Clip::VariantFrom(std::string parameter) {
  variantParameter_ = std::move(parameter);
  return *this;
}

Clip& Clip::Tag(std::string name) {
  tag_ = std::move(name);
  return *this;
}

Clip& Clip::OnLayer(int index) {
  layer_ = index;
  return *this;
}

void Clip::Sample(float time, float weight) const {
  for (const Track& track : tracks_) {
    if (track.target) track.write(time, weight);
  }
  for (const Showing& showing : showings_) {
    // The end is exclusive, so spans 0 to 2 and 2 to 4 meet without a gap or an overlap. A span
    // that ends with the clip is hidden on its last frame.
    const bool within = std::any_of(showing.spans.begin(), showing.spans.end(),
                                    [time](Vec2 span) { return time >= span.x && time < span.y; });
    if (showing.object && showing.object->IsShown() != within) showing.object->SetActive(within);
  }
}

}  // namespace vow
