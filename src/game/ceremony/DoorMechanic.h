#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

/// Beside a trigger: slides two leaves open as the player's character enters it, and shut as she leaves. A contact
/// made while they slide is ignored.
class DoorMechanic : public Behaviour {
 public:
  Ref<Object> doorA, doorB;
  Ref<Object> doorATargetPosition, doorBTargetPosition;  ///< Open.
  Ref<Object> doorANormalPosition, doorBNormalPosition;  ///< Shut.
  float animationDuration = 1;                           ///< Seconds.

  bool isDoorAAnimating = false;
  bool isDoorBAnimating = false;

  void OnTriggerEnter(Collider& other) override { SlideFor(other, *doorATargetPosition, *doorBTargetPosition); }
  void OnTriggerExit(Collider& other) override { SlideFor(other, *doorANormalPosition, *doorBNormalPosition); }

 private:
  void SlideFor(const Collider& visitor, const Object& placeA, const Object& placeB);
  void Slide(Object& leaf, const Object& place, bool& sliding);
};

}  // namespace vow
