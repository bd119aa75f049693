/*
 * Sets up the craft corner with its light, walls, table and camera, and the scaled frame for work
 * laid on the table.
 */
#include "content/sets/craft/CraftRoom.h"

#include "content/kit/modelling/Model.h"
#include "content/kit/staging/Cameras.h"
#include "content/sets/Room.h"
#include "content/sets/craft/CraftShapes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Lighting.h"

namespace vow {

CraftRoom AddCraftRoom(Object& parent) {
  Object& room = parent.AddChild("craft room");
  room.Add<Lighting>(Light{.hazeStart = 5, .hazeEnd = 14, .shadowDistance = 6});
  const RoomLook look{.size = {7, 3.4f, 7},
                      .paper = {.bottom = 0xFFF1D6, .top = 0xFFD1C2},
                      .floor = 0xB98CE0,
                      .floorPattern = 0xA77AD4,
                      .tile = {0.5f, 0.5f}};
  // Shifts the room by half its depth, so that its far wall meets the plane that Fittings is built
  // against.
  AddRoom(room, "craft room walls", look).SetLocalPosition({0, 0, craft::kBackWall - look.size.z / 2});
  AddModel(room, "craft fittings", craft::Fittings);
  AddModel(room, "craft table", craft::CraftTable, craft::kTableHeight * kUp);
  Object& camera = AddVirtualCamera(room, "table camera", {0, 1.7f, -2.05f}, {0, 0.92f, 0.1f}, 50).GetObject();
  return {room, camera};
}

Object& AddDesk(Object& parent) {
  // The table's top is y = 0 in its own model, so this frame floats 1 mm above it.
  Object& desk = parent.AddChild("desk", (craft::kTableHeight + 0.001f) * kUp);
  desk.SetLocalScale(craft::kDeskUnit);
  return desk;
}

}  // namespace vow
