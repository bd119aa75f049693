/*
 * Stores the inverse of each joint's pose at binding, so that a skin matrix takes a modelled point
 * into the joint's space and from there to where the joint is now.
 */
#include "engine/render/Skeleton.h"

namespace vow {

void Skeleton::Bind(const std::vector<Object*>& joints) {
  joints_.clear();
  const Mat4 toSkeleton = glm::inverse(GetObject().WorldMatrix());
  for (Object* joint : joints) AddJoint(*joint, toSkeleton * joint->WorldMatrix());
}

void Skeleton::AddJoint(Object& joint, const Mat4& bindPose) {
  if (JointCount() == kMaxJoints) return ReportError("{} has more than {} joints", Describe(), kMaxJoints);
  joints_.push_back({joint, glm::inverse(bindPose)});
}

Mat4 Skeleton::SkinMatrix(int joint) const {
  const Object* object = joint < JointCount() ? joints_[joint].object.Get() : nullptr;
  // Vertices of a joint that is gone, or numbered past the end, follow the skeleton's object.
  return object ? object->WorldMatrix() * joints_[joint].unbind : GetObject().WorldMatrix();
}

}  // namespace vow
