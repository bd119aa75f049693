/*
 * Builds the bistro in two layers: models to look at, and plain boxes for walkers to collide with.
 * The shape functions return merged models, in the room's frame or, for tables and plates, round
 * their own origin, and BuildRestaurant hangs them under one root. The colliders repeat the
 * models' measures, partly from shared constants and partly by hand, so a wall, door or counter
 * that moves must move in both layers. The returned Restaurant holds the handles a shift needs:
 * tables, doorway, door leaves and the floor to navigate.
 */
#include "content/sets/restaurant/Restaurant.h"

#include "content/kit/modelling/Modelling.h"
#include "content/kit/sound/Sfx.h"
#include "content/props/Props.h"
#include "content/sets/Room.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Behaviour.h"

namespace vow {
namespace {

using R = Restaurant;
constexpr float kWallHeight = 3.2f;
constexpr Vec2 kDoorway{1.14f, 2.2f};
constexpr Wallpaper kPaper{.bottom = 0xFFE9D6, .top = 0xF7C6B5, .stripe = 1.08f};
constexpr Color kWood = 0xB9794A, kCounterTop = 0xF4EEE8, kTile = 0xF3DDC8, kTileDark = 0xD9B79A;

Shape Floor() {
  // It runs on under the planters at the open front, toward the camera.
  constexpr float kNear = R::kFront - 4;
  // kNear is -4 - 4 = -8, so the tiles are 6 by 13 with their middle at z = (5 - 8) / 2 = -1.5,
  // and end exactly at the back wall.
  Shape floor = Tiles({2 * R::kHalfWidth, R::kBack - kNear}, {0.5f, 0.5f}, kTile, kTileDark);
  floor.Move({0, 0.004f, (R::kBack + kNear) / 2});
  // A rug under the tables' aisle, and the pavement outside the door.
  floor.Add(RoundedBox({0, 0.012f, -0.4f}, {1.2f, 0.01f, 6.2f}, 0.005f).Paint(0xC8475E));
  // The inner rug is 0.2 smaller each way and 0.004 higher than the one below, which leaves a
  // border 0.1 wide and keeps the two tops from flickering through each other.
  floor.Add(RoundedBox({0, 0.016f, -0.4f}, {1.0f, 0.01f, 6.0f}, 0.005f).Paint(0xE56A7C));
  floor.Add(Tiles({3, 2.4f}, {0.6f, 0.6f}, 0xBFC3CC, 0xA9AEB9).Move({R::kDoor.x, 0.003f, R::kBack + 1.2f}));
  return floor;
}

Shape Walls() {
  Shape walls;
  // The back wall, with the street door's opening, seen from the room.
  const float doorX = R::kDoor.x;
  // The wall is measured from the door, where its opening lies: it runs from -4.7 to 1.3, and the
  // offset of 1.7 brings those ends to -3 and 3.
  walls.Add(PaperedWall(-R::kHalfWidth - doorX, R::kHalfWidth - doorX, kWallHeight, kPaper, kDoorway),
            {doorX, 0, R::kBack});
  for (const float side : {-1.f, 1.f}) {
    // The ends, -5 and 5, are even about zero, so a turn of either sign covers the same stretch of
    // z. Uneven ends would come out swapped on one of the two sides.
    walls.Add(PaperedWall(R::kFront - 1, R::kBack, kWallHeight, kPaper).Turn({0, side * 90, 0}),
              {side * R::kHalfWidth, 0, 0});
  }
  // Windows and a menu board on the right wall, the bistro's sign over the kitchen.
  for (const float z : {-2.f, 0.6f}) walls.Add(props::Window({1.0f, 1.4f}).Turn({0, -90, 0}), {2.98f, 0.9f, z});
  walls.Add(RoundedBox({-1.35f, 2.55f, R::kBack - 0.06f}, {2.4f, 0.56f, 0.08f}, 0.05f).Paint(0x6B3B2A));
  walls.Add(RoundedBox({-1.35f, 2.55f, R::kBack - 0.1f}, {2.2f, 0.42f, 0.06f}, 0.05f).Paint(palette::kGold).Glow(0.5f));
  walls.Add(props::Heart(), {-1.35f, 2.55f, R::kBack - 0.16f}, {}, 0.14f);
  // Shelves of jars and a hood above the kitchen.
  for (const float y : {1.55f, 1.95f}) {
    walls.Add(RoundedBox({-1.35f, y, R::kBack - 0.12f}, {3.0f, 0.05f, 0.22f}, 0.01f).Paint(kWood));
    for (int i = 0; i < 7; ++i) {
      const Color jar = i % 3 == 0 ? 0xF2A65A : i % 3 == 1 ? 0x8CC152 : 0xE9573F;
      walls.Add(Cylinder({-2.6f + 0.4f * float(i), y + 0.02f, R::kBack - 0.13f},
                         {-2.6f + 0.4f * float(i), y + 0.2f, R::kBack - 0.13f}, 0.06f)
                    .Paint(jar, 0.5f));
    }
  }
  // The pavement's night: a deep blue street front beyond the door with warm windows.
  walls.Add(Panel({doorX, 1.6f, R::kBack + 2.4f}, {4, 3.4f}).Paint(0x2C3E78).Turn({0, 180, 0}));
  for (const float x : {-0.9f, 0.9f}) {
    walls.Add(RoundedBox({doorX + x, 1.7f, R::kBack + 2.35f}, {0.6f, 0.8f, 0.04f}, 0.03f).Paint(0xFFD27A).Glow(1));
  }
  walls.Add(props::LampPost(), {doorX + 1.2f, 0, R::kBack + 1.6f});
  return walls;
}

Shape Counter() {
  const float width = R::kCounterRight - R::kCounterLeft, middle = (R::kCounterRight + R::kCounterLeft) / 2;
  Shape counter = RoundedBox({middle, 0.47f, R::kCounterZ}, {width, 0.94f, 0.7f}, 0.04f).Paint(kWood);
  counter.Add(RoundedBox({middle, 0.97f, R::kCounterZ}, {width + 0.08f, 0.07f, 0.8f}, 0.02f).Paint(kCounterTop, 0.6f));
  for (int i = 0; i < 6; ++i) {  // Panels on its front.
    // Six panels, each 0.42 wide, from x = -2.7 to 0.05: the last ends at 0.26, inside the
    // counter's end at 0.3. The count is fixed, so a counter of another width needs another one.
    const float x = R::kCounterLeft + 0.3f + 0.55f * float(i);
    counter.Add(RoundedBox({x, 0.47f, R::kCounterZ - 0.36f}, {0.42f, 0.62f, 0.02f}, 0.02f).Paint(0xA0643A));
  }
  // The stove and its pans behind, at the wall.
  counter.Add(RoundedBox({-2.2f, 0.45f, R::kBack - 0.35f}, {1.3f, 0.9f, 0.6f}, 0.04f).Paint(0xE8E8EE, 0.7f));
  for (const float x : {-2.5f, -1.9f}) {
    counter.Add(Cylinder({x, 0.9f, R::kBack - 0.35f}, {x, 1.0f, R::kBack - 0.35f}, 0.16f).Paint(0x3A3A44, 0.6f));
  }
  return counter;
}

Shape TableSet() {
  Shape table = props::DiningTable(0.5f, 0xFFF7F0);
  // The flowers and the candle stand toward +z, which leaves the middle line free for the two
  // plates and the near edge for the tip that the shift puts there.
  table.Add(props::Posy(0.07f, 3), {0, props::kTableHeight + 0.02f, 0.18f});
  table.Add(props::Candle(0.1f), {0.12f, props::kTableHeight, 0.2f});
  return table;
}

Shape Plate() { return Lathe({{0, 0}, {0.1f, 0}, {0.15f, 0.025f}, {0.155f, 0.03f}}, 18).Paint(kWhite, 0.7f); }

// Makes one leaf of the double door. A side of -1 puts the hinge at x = +0.57 and mirrors the
// model through the negative scale, so that the two leaves match. They also turn opposite ways, by
// side * 100 degrees.
Animator& AddLeaf(Object& doorway, float side, AudioSource& creak) {
  Object& leaf = AddModel(doorway, side < 0 ? "left door" : "right door",
                          [side] {
                            return props::Door(0xC25B4A).Scale({side * kDoorway.x / 2, 1.05f, 1});
                          },
                          {-side * kDoorway.x / 2, 0, 0});
  auto& animator = leaf.Add<Animator>();
  Clip& open = animator.Add("OpenDoor");
  // Open by 0.35 s, held until 2.2 s and shut at 2.7 s, so one play of the clip covers a whole
  // passage and no closing clip is needed.
  open.Turn(leaf, {{0, {}}, {0.35f, {0, side * 100, 0}}, {2.2f, {0, side * 100, 0}}, {2.7f, {}}});
  // The leaves share one creak and only this one starts it, so opening the pair sounds once.
  if (side < 0) open.At(0, Call(creak, &AudioSource::Play));
  return animator;
}

}  // namespace

namespace restaurant {

Shape SteakPlate() {
  Shape plate = Plate();
  plate.Add(RoundedBox({0, 0.05f, 0}, {0.17f, 0.045f, 0.12f}, 0.02f).Paint(0x7A3A22, 0.3f));
  plate.Add(Cylinder({-0.03f, 0.075f, -0.03f}, {0.05f, 0.075f, 0.03f}, 0.006f).Paint(0x4A1E12));
  plate.Add(Ball({0.09f, 0.05f, 0.05f}, 0.03f).Paint(0x6CC04A));
  plate.Add(Ball({0.08f, 0.04f, -0.06f}, 0.025f).Paint(0xE8402C, 0.5f));
  return plate;
}

Shape CakePlate() {
  Shape plate = Plate();
  plate.Add(RoundedBox({0, 0.07f, 0}, {0.12f, 0.1f, 0.12f}, 0.015f).Paint(0xFFD9E4));
  plate.Add(RoundedBox({0, 0.07f, 0}, {0.125f, 0.02f, 0.125f}, 0.008f).Paint(0xE9467A));
  plate.Add(RoundedBox({0, 0.125f, 0}, {0.13f, 0.02f, 0.13f}, 0.01f).Paint(kWhite));
  plate.Add(Ball({0, 0.16f, 0}, 0.025f).Paint(0xD81B3C, 0.6f));
  return plate;
}

}  // namespace restaurant

Restaurant BuildRestaurant(Object& parent) {
  Object& root = parent.AddChild("restaurant");
  root.Add<Lighting>(Light{.toSun = {-0.3f, 0.85f, -0.45f}});
  AddScenery(root, "restaurant floor", Floor);
  AddScenery(root, "restaurant walls", Walls);
  AddScenery(root, "restaurant counter", Counter);
  for (const float z : {-3.4f, 4.3f})
    AddScenery(root, "potted plant", [] { return props::PottedPlant(); }, {2.55f, 0, z});
  AddScenery(root, "potted plant", [] { return props::PottedPlant(); }, {-2.6f, 0, -3.4f});
  // A low hedge of planters along the open front.
  AddScenery(root, "front planters", [] {
    Shape planters;
    for (int i = 0; i < 6; ++i) {
      const float x = -2.5f + float(i);
      planters.Add(RoundedBox({x, 0.2f, R::kFront - 0.35f}, {0.9f, 0.4f, 0.4f}, 0.05f).Paint(kWood));
      planters.Add(props::Bush(), {x, 0.3f, R::kFront - 0.35f}, {0, 37.f * float(i), 0}, 0.45f);
    }
    return planters;
  });

  // What the guests walk on and round.
  const float depth = R::kBack - R::kFront, middle = (R::kBack + R::kFront) / 2;
  AddBoxCollider(root.AddChild("floor"), {2 * R::kHalfWidth, 1, depth}, {0, -0.5f, middle});
  AddBoxCollider(root.AddChild("pavement"), {2, 1, 2.2f}, {R::kDoor.x, -0.5f, R::kBack + 1.1f});
  const float doorLeft = R::kDoor.x - kDoorway.x / 2, doorRight = R::kDoor.x + kDoorway.x / 2;
  // Two boxes leave the doorway free: this one runs from x = -3 to 1.13 and the next from 2.27 to
  // 3, with the opening's 1.14 between them.
  AddBoxCollider(root.AddChild("back wall"), {doorLeft + R::kHalfWidth, 2, 0.2f},
                 {(doorLeft - R::kHalfWidth) / 2, 1, R::kBack + 0.1f});
  AddBoxCollider(root.AddChild("back wall"), {R::kHalfWidth - doorRight, 2, 0.2f},
                 {(doorRight + R::kHalfWidth) / 2, 1, R::kBack + 0.1f});
  for (const float side : {-1.f, 1.f}) {
    AddBoxCollider(root.AddChild("side wall"), {0.2f, 2, depth}, {side * (R::kHalfWidth + 0.1f), 1, middle});
    // Their inner faces are at x = 0.7 and 2.7, the edges of the pavement's box, so nobody steps
    // off its sides.
    AddBoxCollider(root.AddChild("street side"), {0.2f, 2, 2.2f}, {R::kDoor.x + side * 1.1f, 1, R::kBack + 1.1f});
  }
  AddBoxCollider(root.AddChild("front edge"), {2 * R::kHalfWidth, 2, 0.2f}, {0, 1, R::kFront - 0.1f});
  AddBoxCollider(root.AddChild("counter"), {R::kCounterRight - R::kCounterLeft, 1, 0.8f},
                 {(R::kCounterRight + R::kCounterLeft) / 2, 0.5f, R::kCounterZ});

  Restaurant restaurant{.root = root};
  for (std::size_t i = 0; i < R::kTables.size(); ++i) {
    Object& table = AddModel(root, "dining table", TableSet, R::kTables[i]);
    // Numbered from 1. AddRestaurantShift gives its own node for the table the same name and
    // place.
    table.name = "table " + std::to_string(i + 1);
    AddBoxCollider(table, {1, props::kTableHeight, 1}, {0, props::kTableHeight / 2, 0});
    restaurant.tables[i] = table;
  }
  Object& doorway = root.AddChild("doorway", R::kDoor);
  AddScenery(doorway, "street door frame",
             [] {
               return props::DoorFrame(kWhite).Scale({0.57f, 1.05f, 1});
             },
             {-kDoorway.x / 2, 0, -0.02f});
  restaurant.doorway = doorway;
  auto& creak = doorway.Add<AudioSource>(sfx::Door());
  restaurant.leaves = {AddLeaf(doorway, -1, creak), AddLeaf(doorway, 1, creak)};
  restaurant.floor = root.Add<NavSurface>();
  restaurant.floor->agentRadius = 0.25f;
  return restaurant;
}

}  // namespace vow
