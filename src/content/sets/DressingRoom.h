#pragma once

#include "engine/scene/Object.h"

namespace vow {

/// Where the heroine and her pet stand in the dressing room.
inline constexpr Vec3 kPodiumTop{0, 0.1f, 0};
inline constexpr Vec3 kPetCushionTop{0.86f, 0.2f, -0.25f};

/// A podium before a lit mirror, a rail of frocks and a pet's cushion, to be seen along +z.
Object& AddDressingRoom(Object& parent);

}  // namespace vow
