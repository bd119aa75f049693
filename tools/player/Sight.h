#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

// What a person can see and reach on the running engine's screen.
namespace vow::sight {

/// The active objects that `name` names: by their own name, with any of their ancestors' names before it as in
/// "settings/close", or failing that by the whole of a text that they show.
std::vector<Object*> Named(std::string_view name);

/// The middle of what shows of an object. Nothing when it is hidden, faded out, not drawn, off the screen or too small
/// to see.
std::optional<Vec2> PlaceOf(const Object& object);

/// Why a touch at PlaceOf would not reach the object; empty when it would.
std::string Obstacle(const Object& object);

/// Every text that shows, from the back to the front.
std::vector<std::string> Texts();

/// The controls and colliders that a touch can reach.
std::vector<Object*> Touchables();

}  // namespace vow::sight
