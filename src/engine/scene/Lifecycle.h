#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace vow {

/// Takes components from created to destroyed and calls their per-frame callbacks.
class Lifecycle {
 public:
  /// While set, added components wait for WakeTree instead of WakeNew.
  bool buildingScene = false;

  void Added(Component& component);
  void WakeNew();
  void WakeTree(Object& root);
  /// Brings each component's state in line with its own flag and its object.
  void Reconcile(const std::vector<Ref<Component>>& components);

  void RunStarts();
  void RunFixedUpdates() { Run(fixedUpdates_, Component::kFixedUpdate, &Component::OnFixedUpdate); }
  void RunUpdates() { Run(updates_, Component::kUpdate, &Component::OnUpdate); }
  void RunLateUpdates() { Run(lateUpdates_, Component::kLateUpdate, &Component::OnLateUpdate); }
  void TellPaused(Object& root, bool paused);

  void DestroyAt(Object& object, double gameTime) { doomedObjects_.push_back({object, gameTime}); }
  void DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }
  void RunDestruction(double gameTime);
  /// Gives all components under `root` their last callbacks. The caller then frees it.
  void Retire(Object& root);

 private:
  using List = std::vector<Ref<Component>>;
  struct Doomed {
    Ref<Object> object;
    double due;
  };

  void Wake(const List& components);
  void Enlist(Component& component);
  void Run(List& list, unsigned callback, void (Component::*method)());
  void Retire(const List& components);

  List new_;
  List starts_;
  List fixedUpdates_;
  List updates_;
  List lateUpdates_;
  std::vector<Doomed> doomedObjects_;
  List doomedComponents_;
};

}  // namespace vow
