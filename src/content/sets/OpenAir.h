#pragma once

#include <string>

#include "content/props/Furniture.h"
#include "engine/scene/Object.h"

namespace vow {

/// The open air around the origin: level ground out to `radius`, then hills, clouds and sky on every side.
Object& AddOpenAir(Object& parent, const std::string& key, const props::View& view = {}, float radius = 60);

}  // namespace vow
