#pragma once

#include "engine/scene/Object.h"

namespace vow {

class LoveArrowControl;

/// A square full of people, seen along a love bow from the steps at its edge, with the stick and the aim on a screen
/// under `level`; `control` is linked to all of it. The square is hidden until the fade.
void AddLoveArrows(Object& set, Object& level, LoveArrowControl& control);

/// The cupid's bow as a prop, held in the hand or flying to the player: its origin at the grip, the string toward -z.
Object& AddLoveBow(Object& parent, const std::string& name, Vec3 position = {}, Vec3 degrees = {});

}  // namespace vow
