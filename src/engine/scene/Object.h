#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace vow {

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Search { Active, IncludeHidden };

/// A node of the scene: a name, a pose, children and components.
class Object final : public Tracked {
 public:
  std::string name;
  std::string tag;
  int layer = 0;  ///< 0 to 31.

  ~Object() override;

  // Building

  Object& AddChild(std::string childName, Vec3 localPosition = {}, Vec3 localEuler = {});

  /// In a running scene the component wakes once the current step of the frame is over.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // Showing

  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void SetActive(bool active);
  /// The object's own flag.
  bool IsShown() const { return shown_; }
  /// Shown, and so are all its parents.
  bool IsActive() const { return active_; }

  /// Takes effect at the end of the frame, or `delay` seconds of game time later.
  void Destroy(float delay = 0);
  /// Moves the object to the top level and lets it outlive scene loads.
  void MakePersistent();

  // Hierarchy

  /// Null at the top level.
  Object* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  /// The top-level object that this one is, or lies under.
  Object& Root();
  const std::vector<Object*>& Children() const { return children_; }
  /// Whether this is `ancestor` or lies under it.
  bool IsUnder(const Object& ancestor) const;
  /// Keeps the world pose. Null moves the object to the top level.
  void SetParent(Object* parent);
  /// Moves the object among its siblings; a large index puts it last.
  void SetSiblingIndex(int index);
  /// The first object of that name below this one, hidden or not.
  Object* FindChild(std::string_view childName) const;
  std::string Path() const;
  std::string Describe() const override { return Path(); }

  /// Calls `visitor(Object&)` for this object and all below it, parents first. It must not change the hierarchy.
  template <class Visitor>
  void Visit(Search search, Visitor&& visitor) {
    if (search == Search::Active && !active_) return;
    visitor(*this);
    for (Object* child : children_) child->Visit(search, visitor);
  }

  // Components

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Null when there is none. T may be an interface.
  template <class T>
  T* TryGet() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// A missing component is a wiring fault.
  template <class T>
  T& Get() const {
    T* found = TryGet<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  /// On this object or the nearest one above it.
  template <class T>
  T* FindInParents() const {
    T* found = TryGet<T>();
    return found || !parent_ ? found : parent_->FindInParents<T>();
  }

  /// On this object or below it.
  template <class T>
  T* FindInChildren(Search search = Search::Active) const {
    if (search == Search::Active && !active_) return nullptr;
    if (T* found = TryGet<T>()) return found;
    for (const Object* child : children_) {
      if (T* found = child->FindInChildren<T>(search)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindAllInChildren(Search search = Search::Active) {
    std::vector<T*> all;
    Visit(search, [&](Object& object) {
      for (const auto& component : object.components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    });
    return all;
  }

  // Pose in the parent

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  /// Where in the parent the local position is measured from. UI anchors set it.
  void SetLocalOrigin(Vec3 origin);

  // Pose in the world

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// Exact unless a parent is both turned and stretched.
  Vec3 Scale() const;
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  /// Takes the position and rotation of `pose`.
  void PlaceAt(const Object& pose);
  /// Turns about the object's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(rotation_ * FromEuler(degrees))); }
  void LookAt(Vec3 point);

  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
  Vec3 ToLocal(Vec3 worldPoint) const;
  /// Changes whenever the world matrix may have, so that a cache can tell that it is stale.
  std::uint32_t PoseVersion() const;

 private:
  friend class Lifecycle;
  friend class Scene;

  Object(std::string objectName, Object* parent);
  Component& Attach(std::unique_ptr<Component> component);
  void MoveUnder(Object& parent);
  void RefreshActive();
  void SpreadActive(std::vector<Ref<Component>>& affected);
  void MarkMoved();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Object* parent_;                 ///< Null only for a scene's own root.
  std::vector<Object*> children_;  ///< Owned.
  std::vector<std::unique_ptr<Component>> components_;
  bool shown_ = true;
  bool active_ = true;

  Vec3 origin_{0};
  Vec3 position_{0};
  Quat rotation_{1, 0, 0, 0};
  Vec3 scale_{1};
  mutable Mat4 world_{1};
  mutable bool worldStale_ = true;  ///< When set, it is set on all below too.
  mutable std::uint32_t poseVersion_ = 0;
};

}  // namespace vow
