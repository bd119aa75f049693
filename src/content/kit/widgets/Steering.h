#pragma once

#include <string>

#include "content/kit/widgets/Styles.h"
#include "engine/ui/Joystick.h"

namespace vow {

/// The stick's usual area: the screen below the HUD and above the main buttons' band.
Place SteeringArea();

/// A floating joystick named "joystick" over `area` of a screen, with a glossy knob on a see-through base.
Joystick& AddJoystick(Object& screen, const Place& area = SteeringArea(), const Hue& hue = hue::kPink);

/// A ghost of the stick with a thumb on it, steering one way and then another, over and over, from the start each
/// time that it is shown. It blocks no touch.
Object& AddSteerHint(Object& screen, Vec2 at = {0, -300}, std::string caption = "Drag to steer");

}  // namespace vow
