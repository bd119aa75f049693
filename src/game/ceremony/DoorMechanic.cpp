/*
 * Slides both door leaves to given places, with a flag for each that blocks new contacts until its
 * tween completes.
 */
#include "game/ceremony/DoorMechanic.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace vow {

void DoorMechanic::SlideFor(const Collider& visitor, const Object& placeA, const Object& placeB) {
  if (!visitor.HasTag("Player") || isDoorAAnimating || isDoorBAnimating) return;
  Slide(*doorA, placeA, isDoorAAnimating);
  Slide(*doorB, placeB, isDoorBAnimating);
}

void DoorMechanic::Slide(Object& leaf, const Object& place, bool& sliding) {
  sliding = true;
  // `sliding` refers to a member, so the callback can clear it after this call returns.
  tween::Move(leaf, place.Position(), animationDuration).OnComplete(*this, [&sliding] { sliding = false; });
}

}  // namespace vow
