#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace vow {

using Objects = std::vector<Ref<Object>>;

void SetAllActive(const Objects& objects, bool active);
inline void ShowAll(const Objects& objects) { SetAllActive(objects, true); }
inline void HideAll(const Objects& objects) { SetAllActive(objects, false); }
/// Shows the object at `index` and hides the others; all of them when the index is outside the list.
void ShowOnly(const Objects& objects, int index);

}  // namespace vow
