/*
 * Keeps an object's pose in its parent and derives its world pose on demand. The local setters
 * store a value and mark the object and all below it stale; WorldMatrix rebuilds from the parent's
 * matrix when next asked. The world setters convert into the parent's space and then go through
 * the local ones.
 */
#include "engine/scene/Object.h"

namespace vow {

void Object::MarkMoved() {
  // WorldMatrix refreshes the parents first, so all below a stale object is stale already and the
  // walk can end here.
  if (worldStale_) return;
  worldStale_ = true;
  for (Object* child : children_) child->MarkMoved();
}

void Object::SetLocalPosition(Vec3 position) {
  if (position_ == position) return;
  position_ = position;
  MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  if (rotation_ == rotation) return;
  rotation_ = rotation;
  MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  if (scale_ == scale) return;
  scale_ = scale;
  MarkMoved();
}

void Object::SetLocalOrigin(Vec3 origin) {
  if (origin_ == origin) return;
  origin_ = origin;
  MarkMoved();
}

const Mat4& Object::WorldMatrix() const {
  if (worldStale_) {
    world_ = Compose(origin_ + position_, rotation_, scale_);
    if (parent_) world_ = parent_->WorldMatrix() * world_;
    worldStale_ = false;
    ++poseVersion_;
  }
  return world_;
}

std::uint32_t Object::PoseVersion() const {
  // The counter moves only on a rebuild, so a pending one has to happen first.
  WorldMatrix();
  return poseVersion_;
}

Quat Object::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 Object::Scale() const { return parent_ ? parent_->Scale() * scale_ : scale_; }

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const glm::mat3 axes(WorldMatrix());
  // An object scaled to nothing has only one point.
  if (std::abs(glm::determinant(axes)) < 1e-24f) return Vec3(0);
  return glm::inverse(axes) * (worldPoint - Position());
}

void Object::SetPosition(Vec3 position) {
  // With the parent at x = 10, an origin of 2 and a target of 15, ToLocal gives 5 and the stored
  // position is 3.
  SetLocalPosition((parent_ ? parent_->ToLocal(position) : position) - origin_);
}

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

void Object::PlaceAt(const Object& pose) {
  const Quat rotation = pose.Rotation();
  SetPosition(pose.Position());
  SetRotation(rotation);
}

void Object::LookAt(Vec3 point) {
  // A point at the object's own position gives no direction to turn to.
  if (point != Position()) SetRotation(LookRotation(point - Position()));
}

}  // namespace vow
