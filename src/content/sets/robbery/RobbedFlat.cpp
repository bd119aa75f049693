/*
 * Builds the furnished flat as one tree of objects in metres, so that whatever is placed at a
 * flat-local position keeps its place wherever the flat stands. The dresser and table heights feed
 * both the models and the empty anchors on top of them, so things set on an anchor follow a change
 * of furniture. The result is a bundle of references into that tree, which owns nothing.
 */
#include "content/sets/robbery/RobbedFlat.h"

#include "content/kit/modelling/Model.h"
#include "content/kit/modelling/Primitives.h"
#include "content/kit/painting/Palette.h"
#include "content/kit/staging/Cameras.h"
#include "content/props/Furniture.h"
#include "content/props/Plants.h"
#include "content/sets/Room.h"
#include "content/sets/board/BoardShapes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Lighting.h"

namespace vow {
namespace {

constexpr float kBackWall = 1.3f;
constexpr Vec3 kDresser{2.55f, 0, -1.5f};
constexpr Vec3 kCoffeeTable{0, 0, -0.85f};
constexpr float kDresserHeight = 0.86f, kTableHeight = 0.42f;

Shape Dresser(Color wood) {
  const Color trim = palette::Shade(wood, 0.88f);
  // The body spans 0.02 to 0.84 and the top plate 0.82 to 0.86, so the plate's upper face lies
  // exactly at kDresserHeight, where the dresser's anchor is.
  Shape dresser = RoundedBox({0, kDresserHeight / 2, 0}, {1.5f, kDresserHeight - 0.04f, 0.5f}, 0.03f).Paint(wood);
  dresser.Add(RoundedBox({0, kDresserHeight - 0.02f, 0}, {1.58f, 0.04f, 0.56f}, 0.015f).Paint(trim));
  for (const float y : {0.2f, 0.46f, 0.7f}) {
    dresser.Add(RoundedBox({0, y, -0.255f}, {1.36f, 0.2f, 0.02f}, 0.02f).Paint(palette::Shade(wood, 1.04f)));
    dresser.Add(Ball({0.3f, y, -0.27f}, 0.025f).Paint(0xF5C65A, 0.6f).Mirror());
  }
  dresser.Add(Box({0, 1.45f, 0.2f}, {0.9f, 1.0f, 0.04f}).Paint(trim));  // The mirror's frame.
  dresser.Add(Box({0, 1.45f, 0.17f}, {0.8f, 0.9f, 0.02f}).Paint(0xCDEBFF, 0.9f));
  return dresser;
}

Shape CoffeeTable() {
  Shape table = RoundedBox({0, kTableHeight - 0.025f, 0}, {1.1f, 0.05f, 0.7f}, 0.025f).Paint(0xFFF4E4);
  for (const float x : {-0.48f, 0.48f}) {
    for (const float z : {-0.28f, 0.28f})
      table.Add(Cylinder({x, 0, z}, {x, kTableHeight - 0.05f, z}, 0.025f).Paint(0xE6B98A));
  }
  return table;
}

}  // namespace

RobbedFlat BuildRobbedFlat(Object& parent, Vec3 position, const FlatLook& flat) {
  Object& root = parent.AddChild("robbed flat", position);
  root.Add<Lighting>(Light{.haze = {1, 0.92f, 0.9f, 0.1f}, .hazeStart = 7, .hazeEnd = 14, .shadowDistance = 9});
  const RoomLook look{.size = {6, 3.4f, 7},
                      .paper = {flat.paper, flat.paperTop, 1.08f},
                      .floor = flat.floor,
                      .floorPattern = flat.floorPattern,
                      .tile = {0.22f, 2}};
  // The room hangs from its middle, hence half its depth: 1.3 - 7 / 2 = -2.2.
  AddRoom(root, flat.name, look).SetLocalPosition({0, 0, kBackWall - look.size.z / 2});
  AddModel(root, "flat fittings", board::Study);
  // Models coloured by the look carry its name; the fittings and the table look alike in any flat
  // and do not.
  AddModel(
      root, flat.name + " sofa", [sofa = flat.sofa] { return board::Sofa(sofa); }, RobbedFlat::kSofa);
  AddModel(
      root, flat.name + " urn", [urn = flat.urn] { return props::FlowerUrn(urn); }, RobbedFlat::kUrn);
  // A quarter turn points the drawers, modelled towards -z, along -x into the room and at the
  // dresser camera.
  AddModel(root, flat.name + " dresser", [wood = flat.dresser] { return Dresser(wood); }, kDresser, {0, 90, 0});
  AddModel(root, "coffee table", CoffeeTable, kCoffeeTable);

  Object& opening = AddVirtualCamera(root, "flat view", {-0.3f, 1.55f, -4.3f}, {-0.95f, 1.0f, 0}, 46).GetObject();
  Object& searchCam = AddHiddenCamera(root, "x-ray view", {0.12f, 1.75f, -2.9f}, {0.2f, 0.5f, 0.7f}, 50, 0);
  Object& printCam = AddHiddenCamera(root, "dresser view", {-0.7f, 1.6f, -1.5f}, {2.55f, 0.9f, -1.5f}, 42, 1.2f);
  Object& matchCam =
      AddHiddenCamera(root, "table view", {0, 2.15f, -1.3f}, kCoffeeTable + Vec3(0, kTableHeight, 0.08f), 40, 1.2f);

  Object& dresserTop = root.AddChild("dresser top", kDresser + Vec3(-0.08f, kDresserHeight, 0), {0, 90, 0});
  // The turn sends local -z up, so props that face -z look at the ceiling, 4 mm clear of the wood.
  Object& tableTop = root.AddChild("table top", kCoffeeTable + Vec3(0, kTableHeight + 0.004f, 0), {90, 0, 0});
  Object& bride = root.AddChild("bride's spot", {-1.3f, 0, -0.3f}, {0, 168, 0});
  // The order must follow the struct's fields: they are references of one type, so a swap would
  // still compile.
  return {root, opening, searchCam, printCam, matchCam, dresserTop, tableTop, bride};
}

void PutOnLayer(Object& root, int layer) {
  root.layer = layer;
  // Reaches the children present now; one added later keeps its own layer.
  for (Object* child : root.Children()) PutOnLayer(*child, layer);
}

}  // namespace vow
