#pragma once

#include <array>

#include "content/kit/modelling/Shape.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavSurface.h"

namespace vow {

/// A little bistro seen along +z from above its open front: four tables for two, the kitchen counter along the back
/// on the left, and the street door in the back wall on the right. Its floor is a NavSurface that the guests walk.
struct Restaurant {
  static constexpr float kHalfWidth = 3, kFront = -4, kBack = 5;
  static constexpr Vec3 kDoor{1.7f, 0, kBack};
  /// Outside the door, on the pavement: where guests come from and go to.
  static constexpr Vec3 kStreet{1.7f, 0, 6.3f};
  static constexpr float kCounterZ = 3.7f;  ///< The counter's middle; the chef works behind it.
  static constexpr float kCounterLeft = -3, kCounterRight = 0.3f;
  static constexpr std::array<Vec3, 4> kTables{Vec3{-1.5f, 0, 0.9f}, Vec3{1.5f, 0, 1.3f}, Vec3{-1.5f, 0, -2.1f},
                                               Vec3{1.5f, 0, -1.7f}};
  static constexpr float kChairOffset = 0.68f;  ///< From a table's middle along x.

  Ref<Object> root;
  Ref<NavSurface> floor;
  Ref<Object> doorway;                  ///< In the back wall's opening.
  std::array<Ref<Animator>, 2> leaves;  ///< The door's, with "OpenDoor".
  std::array<Ref<Object>, 4> tables;    ///< Each with its collider, on the floor at kTables.
};

Restaurant BuildRestaurant(Object& parent);

namespace restaurant {

/// A white plate of steak with a sprig, or of cake with a cherry: 0.3 across, standing on the origin.
Shape SteakPlate();
Shape CakePlate();

}  // namespace restaurant
}  // namespace vow
