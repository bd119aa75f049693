#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace vow {

inline constexpr int kMaxJoints = 32;

/// The joints that Vertex::joints counts through. Skinned meshes are modelled in the space of the skeleton's object,
/// and any number of renderers may share it.
class Skeleton : public Component {
 public:
  /// Takes the joints' present poses as the ones that the meshes were modelled in.
  void Bind(const std::vector<Object*>& joints);
  /// Adds a joint whose pose was `bindPose`, in the skeleton's space, when the meshes were modelled.
  void AddJoint(Object& joint, const Mat4& bindPose);

  int JointCount() const { return int(joints_.size()); }
  /// From the modelled mesh to the world, for what follows that joint.
  Mat4 SkinMatrix(int joint) const;

 private:
  struct Joint {
    Ref<Object> object;
    Mat4 unbind;
  };

  std::vector<Joint> joints_;
};

}  // namespace vow
