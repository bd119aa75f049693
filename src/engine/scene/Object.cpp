/*
 * Keeps the tree of objects: each owns its children and components, and has a flag of its own,
 * shown_, beside active_, which also depends on the parents. Changes to either the flag or the
 * parent go through RefreshActive, which settles the subtree before the lifecycle makes callbacks.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Lifecycle.h"

namespace vow {

Object::Object(std::string objectName, Object* parent)
    : name(std::move(objectName)),
      layer(parent ? parent->layer : 0),
      parent_(parent),
      active_(!parent || parent->active_) {}

Object::~Object() {
  // Each leaves its list before it goes, so that a destructor never meets a freed neighbour.
  while (!children_.empty()) {
    const Object* child = children_.back();
    children_.pop_back();
    delete child;
  }
  while (!components_.empty()) {
    const auto component = std::move(components_.back());
    components_.pop_back();
  }
}

Object& Object::AddChild(std::string childName, Vec3 localPosition, Vec3 localEuler) {
  // The list holds a plain pointer, but the parent owns the child and frees it in its destructor.
  Object& child = *children_.emplace_back(new Object(std::move(childName), this));
  child.position_ = localPosition;
  if (localEuler != Vec3(0)) child.rotation_ = FromEuler(localEuler);
  return child;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  // Until this line object_ is null, so a component's constructor cannot use GetObject. Waking
  // comes later, which leaves time to set its fields.
  component->object_ = this;
  TheEngine().GetLifecycle().Added(*component);
  return *components_.emplace_back(std::move(component));
}

void Object::SetActive(bool active) {
  if (shown_ == active) return;
  shown_ = active;
  RefreshActive();
}

void Object::RefreshActive() {
  std::vector<Ref<Component>> affected;
  // The walk ends before the first callback, so callbacks find the flags settled and may change
  // the tree.
  SpreadActive(affected);
  TheEngine().GetLifecycle().Reconcile(affected);
}

void Object::SpreadActive(std::vector<Ref<Component>>& affected) {
  const bool active = shown_ && (!parent_ || parent_->active_);
  // If this object's state stays the same, so does that of everything below it. A shown child of a
  // hidden parent has shown_ true and active_ false.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) {
    if (!active) component->OnObjectHidden();
    if (component->awake_) affected.emplace_back(*component);
  }
  for (Object* child : children_) child->SpreadActive(affected);
}

// The delay is in game time, so it stands still while the game is frozen.
void Object::Destroy(float delay) { TheEngine().GetLifecycle().DestroyAt(*this, Time().now + delay); }

void Object::MakePersistent() { SetParent(&TheEngine().PersistentScene().Root()); }

Object& Object::Root() { return Parent() ? parent_->Root() : *this; }

bool Object::IsUnder(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

void Object::SetParent(Object* parent) {
  if (!parent) parent = Root().parent_;
  // The test of parent_ comes first because a scene's root has none, and parent may then be null
  // too. IsUnder counts the object itself, so it cannot become its own parent.
  if (!parent_ || parent->IsUnder(*this)) ThrowFault(fmt::format("{} cannot be put under itself", Path()));
  if (parent == parent_) return;
  // The placement in the world is read before the move and written back after it, as the stored
  // values are relative to the parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();
  MoveUnder(*parent);
  SetPosition(position);
  SetRotation(rotation);
  const Vec3 parentScale = parent->Scale();
  for (int axis = 0; axis < 3; ++axis) {
    // A world scale of 3 under a parent scaled by 2 is stored as 1.5. Where the parent's scale is
    // 0 there is nothing to divide by, and the axis keeps its old value.
    if (parentScale[axis] != 0) scale_[axis] = scale[axis] / parentScale[axis];
  }
  MarkMoved();
  RefreshActive();
}

void Object::MoveUnder(Object& parent) {
  std::erase(parent_->children_, this);
  parent_ = &parent;
  parent.children_.push_back(this);
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // Clamped after the removal: of four siblings three remain, so index 9 becomes 3 and puts the
  // object last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

// Searches depth first, hidden objects included, so a match below the first child wins over a
// second child of that name.
Object* Object::FindChild(std::string_view childName) const {
  for (Object* child : children_) {
    if (child->name == childName) return child;
    if (Object* found = child->FindChild(childName)) return found;
  }
  return nullptr;
}

std::string Object::Path() const { return Parent() ? parent_->Path() + "/" + name : name; }

void Object::ThrowMissing(const std::type_info& type) const {
  ThrowFault(fmt::format("{} has no {}", Path(), TypeName(type)));
}

}  // namespace vow
