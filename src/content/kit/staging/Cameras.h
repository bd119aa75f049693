#pragma once

#include <optional>
#include <string>
#include "engine/scene/Object.h"

namespace vow {

/// A camera for the rules or a cue to show. Without `blendSeconds` it takes the rig's default.
Object& AddHiddenCamera(Object& parent, std::string name, Vec3 position, Vec3 target, float fieldOfView = 46,
                        std::optional<float> blendSeconds = {});

}  // namespace vow
