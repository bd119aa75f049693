#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Picture.h"

namespace vow {

class ProcessIndicators;

/// A row of round step icons in the day banner's place on `hud`, wired to a ProcessIndicators on `minigame`: as that
/// becomes active, the row stands in for `banner` (optional). The row starts hidden.
ProcessIndicators& AddStepBar(Object& minigame, Object& hud, const std::vector<Picture>& steps, Ref<Object> banner);

}  // namespace vow
