#pragma once

#include <array>

#include "engine/animation/Animated.h"
#include "engine/animation/ClipSet.h"

namespace vow {

/// Plays named clips. A bool holds the clip of its name and a trigger plays it once. The one set last wins; when it
/// is cleared or over, the one before it comes back, or else the resting clip. An unknown name is a reported error.
///
///     auto& animator = door.Add<Animator>();
///     animator.Add("Open").Turn(leaf, {{0, {}}, {0.6f, {0, 90, 0}}}).At(0.6f, Call(hall, &Hall::DoorOpened));
///
/// A property that no playing clip writes keeps its last value. Hiding the object clears the bools and triggers, and
/// it starts afresh when shown; disabling the component only freezes it.
class Animator : public Animated {
 public:
  static constexpr int kLayers = 2;

  /// A clip under way.
  struct Playing {
    std::shared_ptr<const Clip> clip;  ///< Null where a layer rests without a clip.
    float time = 0;
    float weight = 1;  ///< How far it has faded in over those before it.
  };

  /// `library` holds clips shared with other animators.
  explicit Animator(SharedClips library = nullptr) : library_(std::move(library)) {}

  float speed = 1;
  bool unscaled = false;  ///< Runs in real time, whatever the time scale.

  // Building

  /// A clip of this animator's own. One named "Idle" is the resting clip unless SetRest names another.
  Clip& Add(std::string name) { return own_.Add(std::move(name)); }
  void Declare(std::string parameter, float initial = 0) { own_.Declare(std::move(parameter), initial); }
  /// Makes the clip the one that its layer plays when nothing is set.
  void SetRest(std::string_view name);
  /// Binds the clips' events of that name. An event that nothing is bound to passes unheard.
  void On(std::string eventName, Action action);

  /// Clips that play in place of those with the same names. Null for none.
  void SetOverrides(SharedClips overrides);
  const SharedClips& Overrides() const { return overrides_; }

  // Parameters. Changes show in this frame's animation phase.

  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name);
  int GetInt(std::string_view name) { return int(GetFloat(name)); }

  // State

  bool Knows(std::string_view name) const;
  /// The name that the layer is asked to play.
  const std::string& State(int layer = 0) const;
  bool IsPlaying(std::string_view name) const;
  /// Whether it is asked to play something, and nothing that lacks the tag.
  bool HasTag(std::string_view tag) const;
  /// Null for an unknown name.
  std::shared_ptr<const Clip> Find(std::string_view name) const;
  /// What the layer blends, oldest first.
  const std::vector<Playing>& Mix(int layer) const { return layers_[layer].blend; }

 protected:
  void Advance(float delta) override;
  void OnDisable() override;

 private:
  struct Request {
    std::string name;
    bool held = false;  ///< By a bool.
    bool stays = false;
  };
  struct Layer {
    std::string rest;
    std::vector<Request> requests;  ///< The last one wins.
    std::vector<Playing> blend;
    std::shared_ptr<const Clip> named;  ///< What the playing name stood for, before any variant.
    const float* speed = nullptr;       ///< The playing clip's parameter.
    float fade = 0;
    std::size_t nextCue = 0;
    bool stale = true;
    bool restart = false;
    bool settled = false;  ///< Its tracks would write what they wrote last.
  };

  std::optional<float> InitialValue(std::string_view name) const;
  float* Parameter(std::string_view name);
  void Choose(Layer& layer, const std::string& name);
  void AdvanceLayer(Layer& layer, float delta);
  void FireCues(Layer& layer, const Clip& clip, float until);

  SharedClips library_;
  SharedClips overrides_;
  ClipSet own_;
  std::map<std::string, float, std::less<>> parameters_;
  std::multimap<std::string, Action> handlers_;
  std::array<Layer, kLayers> layers_{Layer{.rest = "Idle"}};
};

}  // namespace vow
