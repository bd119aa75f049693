#pragma once

#include "content/kit/modelling/Shape.h"
#include "engine/render/Material.h"

namespace vow {

/// Faces are painted on the square from -1 to 1, which is this many metres from its middle to its edge on a pet.
inline constexpr float kPetFaceReach = 0.21f;

enum class AnimalEye { Open, Shut, Happy };

/// A pair of big, glossy eyes, to lay over a head that has been through ProjectFace.
Overlay AnimalEyes(AnimalEye state, Color iris, bool lashes);

/// Lets overlays show on the front of `head`, on a square that reaches `reach` metres each way from `centre`.
void ProjectFace(Shape& head, Vec3 centre, float reach);

/// Where a part of the painted square lies in a projected head's texture coordinates.
inline Rect FaceArea(const Rect& painted) { return {painted.min * 0.5f + 0.5f, painted.max * 0.5f + 0.5f}; }

}  // namespace vow
