#pragma once

#include <string>

#include "engine/base/Errors.h"
#include "engine/base/Ref.h"

namespace vow {

class Object;
class Wiring;

/// A piece of an object. Made with Object::Add; its public fields are set right after, before it wakes.
class Component : public Tracked {
 public:
  Object& GetObject() const { return *object_; }

  /// The component's own flag.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy.
  bool IsLive() const { return live_; }

  /// Removes the component at the end of the frame.
  void Destroy();

  std::string Describe() const override;

  /// States the links it needs, the animator names it asks for and the tags it tests; see Wiring. Checked for
  /// every component when a scene has been built.
  virtual void CheckWiring(Wiring& /*wiring*/) const {}

 protected:
  /// Once, when the object is first active in the hierarchy, even if the component is disabled. When many wake
  /// together, all are created before any is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first frame while enabled.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only for a component that was created. Links to what is destroyed along with it still hold.
  virtual void OnDestroy() {}
  /// The game went to the background, or came back.
  virtual void OnPause(bool /*paused*/) {}

  // These defaults take the component off their list, so an override must not call them.

  /// Before each physics step.
  virtual void OnFixedUpdate() { idle_ |= kFixedUpdate; }
  virtual void OnUpdate() { idle_ |= kUpdate; }
  /// After tweens, animators and cameras have moved.
  virtual void OnLateUpdate() { idle_ |= kLateUpdate; }

 private:
  friend class Lifecycle;
  friend class Object;

  enum Callback : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  /// The object left the active hierarchy, whatever the component's own flag.
  virtual void OnObjectHidden() {}

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;  ///< Its builder is done with it.
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  unsigned idle_ = 0;    ///< The callbacks that it does not override.
  unsigned listed_ = 0;  ///< The callback lists that hold it.
};

}  // namespace vow
