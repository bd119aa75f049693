#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"

namespace vow {

class Animator;
class Component;
class Object;

/// What a component states about its links once its builder is done: the links that must be set, the animator
/// names that it will ask for, the tags that it tests, and anything else that must hold. A fault is found when the
/// scene is built, not when a way happens to walk that branch.
///
///     void MafiaEscape::CheckWiring(Wiring& wiring) const {
///       wiring.Need(talk1, "talk1");
///       wiring.Gesture(mafiaBossAnimator, "Walk");
///     }
class Wiring {
 public:
  explicit Wiring(const Component& component) : component_(component) {}

  /// A link that must be set.
  template <class T>
  void Need(const Ref<T>& link, std::string_view field) {
    if (!link) Fault(std::string(field) + " is not linked");
  }
  /// `animator` must be linked and know `name`, as a clip or a parameter.
  void Gesture(const Ref<Animator>& animator, std::string_view name);
  /// `object` must be linked and carry `tag`.
  void Tagged(const Ref<Object>& object, std::string_view tag);
  /// A line of dialogue: its bubble must be linked, and its voice, if it has one, must end within its wait.
  void Line(const Ref<Object>& bubble, const AudioClip& clip, float seconds, std::string_view field);
  /// A rule of the builder's, such as "exactly one right answer".
  void Holds(bool condition, std::string_view rule);

  const std::vector<std::string>& Faults() const { return faults_; }

 private:
  void Fault(std::string what);

  const Component& component_;
  std::vector<std::string> faults_;
};

/// A rule that a scene's builder states about what it built, such as "exactly one right answer", checked with the
/// wiring. `holds` runs once the builder has returned, so it captures what it looks at by value.
///
///     StateRule(level, "exactly one last screw", [screws] { return std::ranges::count_if(...) == 1; });
void StateRule(Object& where, std::string rule, std::function<bool()> holds);

/// The faults of every component under `root`, hidden or disabled ones too, each with its component's name.
std::vector<std::string> WiringFaults(const Object& root);

}  // namespace vow
