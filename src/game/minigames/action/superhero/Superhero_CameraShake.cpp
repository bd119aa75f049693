/*
 * Shakes the shared camera rig at one fixed strength when called.
 */
#include "game/minigames/action/superhero/Superhero_CameraShake.h"

#include "engine/camera/CameraRig.h"

namespace vow {

void Superhero_CameraShake::CameraShake() { TheCameraRig().Shake(kStrength); }

}  // namespace vow
