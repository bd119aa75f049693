/*
 * Switches lists of objects on and off; the entries must not be null.
 */
#include "game/core/shapes/Visibility.h"

namespace vow {

void SetAllActive(const Objects& objects, bool active) {
  for (const Ref<Object>& object : objects) object->SetActive(active);
}

void ShowOnly(const Objects& objects, int index) {
  for (int at = 0; at < std::ssize(objects); ++at) {
    if (at != index) At(objects, at)->Hide();
  }
  // Showing comes last, so an object listed under two indices still ends up shown.
  if (index >= 0 && index < std::ssize(objects)) At(objects, index)->Show();
}

}  // namespace vow
