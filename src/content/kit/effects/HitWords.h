#pragma once

#include <string>

#include "content/kit/widgets/Styles.h"
#include "engine/scene/Scene.h"

namespace vow {

/// A comic word where a blow lands: it pops up facing the camera, rises and is gone within a second.
Template HitWord(std::string word, const Hue& hue);

}  // namespace vow
