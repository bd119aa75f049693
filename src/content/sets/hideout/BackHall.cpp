/*
 * Adds the hall behind the hideout's room, with its scenery, clutter and colliders, and a tagged
 * trigger at the way out. The space runs from z = 0 down to -end, so lengths are kept positive and
 * negated on placing. The side walls' colliders run along the room as well as the hall, while the
 * floor's covers the hall alone.
 */
#include "content/kit/modelling/Model.h"
#include "content/sets/hideout/Hideout.h"
#include "content/sets/hideout/HideoutShapes.h"
#include "engine/physics/Collider.h"
#include "game/core/shapes/Names.h"

namespace vow {
namespace {

using hideout::kBackHallLength;
using hideout::kRoomSize;

/// Crates and barrels along the left-hand wall, out of the guards' beats, with the right-hand one clear to sneak along.
Shape Clutter() {
  Shape clutter;
  const float side = kRoomSize.x / 2 - 0.35f;
  // Here z is the distance into the hideout; a false `crate` makes a barrel.
  const struct {
    float x, z, yaw;
    bool crate;
  } pieces[] = {{side, 8.6f, 10, true},   {side - 0.1f, 9.4f, -8, false},  {side, 12.4f, 0, false},
                {side, 14.6f, -15, true}, {side - 0.15f, 15.4f, 0, false}, {side, 18.4f, 25, true},
                {-side, 8.2f, 0, false}};
  for (const auto& piece : pieces) {
    clutter.Add(piece.crate ? hideout::Crate() : hideout::Barrel(), {piece.x, 0, -piece.z}, {0, piece.yaw, 0});
  }
  // Two crates stacked, by the way out.
  return clutter.Add(hideout::Crate(), {side, 0.6f, -18.4f}, {0, 10, 0}, 0.8f);
}

}  // namespace

Object& AddBackHall(const Hideout& hideout) {
  Object& hall = hideout.root.AddChild("back hall");
  AddScenery(hall, "hideout back hall", hideout::BackHall);
  AddScenery(hideout.ceiling, "hideout back hall ceiling", hideout::BackHallCeiling);
  AddModel(hall, "hideout clutter", Clutter);

  const float end = kRoomSize.z + kBackHallLength, middle = -end / 2;
  // The top is at y = 0, and the extra 2 in width carries it under both side walls.
  AddBoxCollider(hall.AddChild("hall floor"), {kRoomSize.x + 2, 1, kBackHallLength},
                 {0, -0.5f, -end + kBackHallLength / 2});
  for (const float side : {-1.f, 1.f}) {
    AddBoxCollider(hall.AddChild("side wall"), {1, kRoomSize.y, end}, {side * (kRoomSize.x / 2 + 0.5f), 2, middle});
    // The far wall, either side of the way out.
    const float jamb = hideout::kDoorway.x / 2;
    // With a room 6 wide and a doorway of 1, jamb is 0.5, width 2.5 and the centre 1.75 from the
    // middle.
    const float width = kRoomSize.x / 2 - jamb;
    AddBoxCollider(hall.AddChild("far wall"), {width, kRoomSize.y, 1}, {side * (jamb + width / 2), 2, -end - 0.5f});
  }

  Object& exit = hall.AddChild("way out", {0, 0, -end + 0.4f});
  exit.tag = std::string(kFinishTag);
  // A trigger doesn't block the way. It spans 0.1 to 0.7 before the end, so it is met ahead of the
  // opening.
  AddBoxCollider(exit, {hideout::kDoorway.x, 2, 0.6f}, {0, 1, 0}).AsTrigger();
  return hall;
}

}  // namespace vow
