#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace vow {

template <class T>
struct Keyframe {
  float time = 0;
  T value{};
  Ease ease = Ease::InOutSine;  ///< Of the way to this key.
};

/// In order of time. The value stands still before the first and after the last.
template <class T>
using Keys = std::vector<Keyframe<T>>;

/// Tracks and events along a stretch of time, played by an Animator or a Timeline. A track stops with its target.
class Clip {
 public:
  static constexpr float kToTheEnd = std::numeric_limits<float>::infinity();

  virtual ~Clip() = default;

  // Tracks. Poses are local.

  Clip& Move(Object& object, Keys<Vec3> keys);
  /// Euler angles, which may run past 360.
  Clip& Turn(Object& object, Keys<Vec3> keys);
  Clip& Scale(Object& object, Keys<Vec3> keys);
  Clip& Tint(Tracked& target, Keys<Color> keys, std::function<void(Color)> set);
  /// Shows the object within the span and hides it outside. One object may have several spans.
  Clip& Show(Object& object, float from, float to = kToTheEnd);

  // Events

  Clip& At(float time, Action action);
  /// Calls what the playing animator has under that name; see Animator::On.
  Clip& At(float time, std::string eventName);

  /// A clip lasts until its last key or event, or until `seconds` if that is later.
  Clip& Lasts(float seconds);

  // How an animator plays it

  /// Goes back to `from` at its end, for as long as a bool holds it or it is the resting clip.
  Clip& Loop(float from = 0);
  /// Once triggered it stays, looping or on its last frame, until the next trigger.
  Clip& Stay();
  /// Triggers another clip when a triggered play ends.
  Clip& Then(std::string name);
  /// Seconds of cross-fade into it.
  Clip& Fade(float seconds);
  /// A float parameter scales its speed; 0 holds it still.
  Clip& SpeedFrom(std::string parameter, float initial = 1);
  /// While the int parameter is n, the clip with this one's name followed by n plays in its place, if there is one.
  Clip& VariantFrom(std::string parameter);
  Clip& Tag(std::string name);
  /// Each layer plays one clip at a time, whatever the others do.
  Clip& OnLayer(int index);

  float Length() const { return length_; }
  int Layer() const { return layer_; }
  /// Writes every track. Poses are blended by `weight` with what they are.
  void Sample(float time, float weight = 1) const;

 private:
  friend class Animator;
  friend class ClipSet;
  friend class Timeline;

  struct Track {
    Ref<Tracked> target;
    std::function<void(float time, float weight)> write;
  };
  struct Showing {
    Ref<Object> object;
    std::vector<Vec2> spans;
  };
  struct Cue {
    float time = 0;
    Action action;
    std::string name;
  };

  template <class T, class Write>
  Clip& AddTrack(Tracked& target, Keys<T> keys, Write write);
  Clip& AddCue(Cue cue);

  std::vector<Track> tracks_;
  std::vector<Showing> showings_;
  std::vector<Cue> cues_;  ///< In order of time.
  float length_ = 0;
  bool loops_ = false;
  float loopFrom_ = 0;
  bool stays_ = false;
  float fade_ = 0.2f;
  int layer_ = 0;
  float initialSpeed_ = 1;
  std::string next_;
  std::string speedParameter_;
  std::string variantParameter_;
  std::string tag_;
};

}  // namespace vow
