#pragma once

#include "content/kit/gestures/Pose.h"

namespace vow {

/// Turns the body's joints to the pose, fitted to its build: hands stay out of the trunk, the head, and a skirt that
/// stands `skirt` from the spine at the height of the hips.
void Fit(const Pose& pose, Body& body, float skirt);

/// The pose with the right fist at `point`, in the rig's measures, and the eyes on it. It crouches for a low one.
Pose Reaching(Pose pose, const Rig& rig, Vec3 point);

/// The pose with that hand's wrist at `point`, in the rig's measures, the elbow bent its usual way.
Pose HandAt(Pose pose, const Rig& rig, Side side, Vec3 point);
/// The pose with that foot's ankle at `point`, in the rig's measures, flat and with the hips kept.
Pose FootAt(Pose pose, const Rig& rig, Side side, Vec3 point);

/// Where the pose puts the lips, in the rig's measures.
Vec3 LipsIn(const Pose& pose, const Rig& rig);

}  // namespace vow
