#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Picture.h"

namespace vow {

/// A hidden screen with an emoji, about `size` metres high at arm's length, that pops up over `position` with a sparkle
/// each time it is shown, rises and fades away: a laugh, a tear or a tick over someone's head. `parent` is unmoved.
Object& AddEmojiBurst(Object& parent, const Emoji& emoji, Vec3 position, float size = 0.45f);

}  // namespace vow
