#pragma once

#include <array>
#include <vector>

#include "content/kit/modelling/Shape.h"

// The boss's room. Its back wall is the plane z = 0, with the doorway at the origin and the open air beyond.
namespace vow::hideout {

inline constexpr Vec2 kDoorway{1.14f, 2.35f};
/// Where the screws sit in the hinges, from the top down, all within the heroine's reach.
inline constexpr std::array<Vec3, 3> kScrewHoles{
    Vec3{-0.72f, 1.18f, -0.09f}, {-0.72f, 0.85f, -0.09f}, {-0.72f, 0.52f, -0.09f}};
inline constexpr float kScrewLength = 0.17f;

inline constexpr Vec3 kRoomSize{6.4f, 4.4f, 7.5f};
/// Beyond the room's far end, along -z, to the way out.
inline constexpr float kBackHallLength = 13.5f;

Shape Shell();
/// Apart from the walls, so that a view from above can see in.
Shape Ceiling();
Shape BackHall();
Shape BackHallCeiling();
/// Standing on the origin.
Shape Crate();
Shape Barrel();
/// A toy pistol that fires corks, for a guard's right hand, pointing along +z.
Shape CorkGun();
Shape Cork();
Shape Furnishings();
Shape Yard();
/// Hinged at the origin, and reaching along +x.
Shape DoorLeaf();
/// Its head stands on the origin, and its thread hangs below.
Shape Screw();
/// With its tip at the origin and its handle up.
Shape Screwdriver();

inline constexpr float kSeatHeight = 0.4f;

/// A piece of the chair or of its rope, for someone who faces +z.
struct Splinter {
  Shape (*shape)();  ///< Around its own middle.
  const char* name;
  Vec3 place;
  Vec3 size;  ///< Of a box that meets no other piece's.
  float yaw = 0;
};

std::vector<Splinter> ChairSplinters();

}  // namespace vow::hideout
