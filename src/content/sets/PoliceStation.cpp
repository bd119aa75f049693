/*
 * Builds an interrogation room and a jail cell from one shared shell. Shape functions model the
 * furniture, and AddStationRoom puts the light, the walls and a furniture recipe beneath a new
 * root. Both rooms have their back wall in the same plane, so what hangs there is modelled around
 * z = 0 and moved into place when the room is put together. The jail's door is a model of its own,
 * apart from the fixed bars, so that it can move.
 */
#include "content/sets/PoliceStation.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Policing.h"
#include "content/props/Props.h"
#include "content/sets/Room.h"
#include "engine/render/Lighting.h"

namespace vow {
namespace {

using namespace palette;

constexpr float kBackWall = 1.6f;
constexpr float kBarsZ = -0.75f;
constexpr Color kBars = 0x6A72A8;

// What hangs on a wall lies in the plane z = 0.

Shape HeightChart() {
  // The board's face is at z = -0.02, and the marks lie 5 mm before it so that they are not
  // buried. Long lines run from 0.65 to 2.25 in steps of 0.32, with the short ones halfway
  // between.
  return RoundedBox({0, 1.45f, 0}, {1.3f, 1.9f, 0.04f}, 0.02f, 1)
      .Paint(kCream)
      .Add(Panel({0, 0.65f, -0.025f}, {1.2f, 0.02f}).Repeat(6, {0, 0.32f, 0}).Paint(kIron))
      .Add(Panel({0.5f, 0.81f, -0.025f}, {0.2f, 0.015f}).Repeat(5, {0, 0.32f, 0}).Mirror().Paint(kRose));
}

/// Notes about cakes, joined by red thread.
Shape ClueBoard() {
  Shape board = RoundedBox({}, {1, 1.1f, 0.05f}, 0.02f, 1).Paint(kDarkWood);
  board.Add(Panel({0, 0, -0.03f}, {0.9f, 1}).Paint(0xE8B070));
  // The order sets the path of the thread: down one diagonal, up a side, down the other diagonal
  // and back up to the first pin.
  const Vec3 pins[] = {
      {-0.25f, 0.42f, -0.07f}, {0.24f, -0.08f, -0.07f}, {0.22f, 0.4f, -0.07f}, {-0.22f, -0.06f, -0.07f}};
  for (int i = 0; i < 4; ++i) {
    const Shape note = Panel({0, -0.15f, 0}, {0.3f, 0.36f})
                           .Paint(i % 2 == 0 ? kSky : kLilac)
                           .Add(props::Cake().Scale({0.36f, 0.36f, 0.02f}), {0, -0.3f, -0.01f});
    board.Add(note, pins[i] + Vec3(0, 0, 0.03f), {0, 0, i % 2 == 0 ? 7 : -6})
        .Add(Ball(pins[i], 0.025f, 6).Paint(kRose, 1))
        .Add(Cylinder(pins[i], pins[(i + 1) % 4], 0.007f, 4).Paint(0xDE3563));
  }
  return board;
}

Shape WallClock() {
  return Cylinder({}, {0, 0, -0.04f}, 0.22f, 20)
      .Paint(kWhite)
      .Add(Torus(0.22f, 0.028f).Paint(kGold, 1), {0, 0, -0.04f}, {90, 0, 0})
      .Add(Capsule({0, 0, -0.05f}, {0, 0.16f, -0.05f}, 0.012f, 0.012f, 5).Paint(kIron))
      .Add(Capsule({0, 0, -0.05f}, {0.1f, -0.05f, -0.05f}, 0.014f, 0.014f, 5).Paint(kIron));
}

Shape FilingCabinet() {
  const Shape drawer = RoundedBox({0, 0.25f, -0.25f}, {0.5f, 0.34f, 0.04f}, 0.02f, 1)
                           .Paint(0x7DE3DC)
                           .Add(Capsule({-0.07f, 0.28f, -0.29f}, {0.07f, 0.28f, -0.29f}, 0.018f, 0.018f, 6));
  return RoundedBox({0, 0.64f, 0}, {0.6f, 1.28f, 0.5f}, 0.03f, 1)
      .Paint(0x3FB4C0)
      .Add(Shape(drawer).Repeat(3, {0, 0.39f, 0}))
      .Add(props::PottedPlant(), {0, 1.28f, 0}, {}, 0.6f);
}

Shape Doughnuts() {
  // The icing is the same ring with a thinner tube, raised 9 mm: it stands 6 mm proud on top and
  // stays inside the dough underneath.
  const auto doughnut = [](Color icing) {
    return Torus(0.045f, 0.026f, 12, 6)
        .Paint(0xE8B070)
        .Add(Torus(0.045f, 0.023f, 12, 6).Paint(icing, 0.6f), {0, 0.009f, 0});
  };
  return Cylinder({}, {0, 0.012f, 0}, 0.13f, 14)
      .Add(doughnut(kPink), {-0.03f, 0.038f, 0})
      .Add(doughnut(kDarkWood), {0.04f, 0.075f, 0}, {0, 0, -25});
}

Shape InterrogationFurniture() {
  const Vec3 top(0, props::kTableHeight, kInterrogationTableZ);
  Shape room = props::Table({1.6f, 0.9f}).Move({0, 0, top.z});
  // Scaling the whole chair brings its seat to kSuspectSeatHeight, whatever height the prop is
  // built at.
  return room.Add(props::Chair(kIron, kSky), {0, 0, 0.05f}, {}, kSuspectSeatHeight / props::kSeatHeight)
      .Add(props::DeskLamp(), top + Vec3(-0.6f, 0, 0.25f), {0, -25, 0})
      .Add(Doughnuts(), top + Vec3(0.47f, 0, -0.22f))
      .Add(HeightChart(), {0, 0, kBackWall})
      .Add(ClueBoard(), {-1.22f, 1.85f, kBackWall})
      .Add(WallClock(), {0, 2.85f, kBackWall})
      .Add(props::Window({0.7f, 1.2f}), {1.25f, 1.75f, kBackWall})
      .Add(FilingCabinet(), {1.75f, 0, kBackWall - 0.3f})
      .Add(Ground({0, 0.005f, -0.6f}, {2.7f, 2.7f}).Paint(kGold))
      .Add(Ground({0, 0.01f, -0.6f}, {2.56f, 2.56f}).Paint(0x7445B8));
}

/// `count` upright bars from x = 0 onwards, with their rails.
Shape Bars(int count) {
  constexpr float kGap = 0.4f;
  // Measured between the middles of the outer bars: 4 bars give 1.2, and the rails reach 0.04 past
  // them at each end.
  const float width = kGap * float(count - 1);
  Shape bars = Cylinder({}, {0, 2.7f, 0}, 0.024f, 8).Repeat(count, {kGap, 0, 0});
  for (const float y : {0.06f, 0.55f, 2.66f})
    bars.Add(RoundedBox({width / 2, y, 0}, {width + 0.08f, 0.08f, 0.07f}, 0.02f, 1));
  return bars.Paint(kBars, 0.9f);
}

Shape CellDoor() {
  // Centred on x = 0, with bars from -0.6 to 0.6, so that no offset means shut. The lock sits on
  // the last bar.
  return Bars(4)
      .Move({-0.6f, 0, 0})
      .Add(RoundedBox({0.6f, 0.95f, -0.05f}, {0.2f, 0.18f, 0.08f}, 0.03f).Paint(kGold, 1))
      .Add(Torus(0.065f, 0.016f, 12, 6).Paint(kWhite, 1), {0.6f, 1.05f, -0.05f}, {90, 0, 0})
      .Add(Capsule({0.6f, 0.92f, -0.088f}, {0.6f, 0.97f, -0.088f}, 0.01f, 0.02f, 6).Paint(kIron));
}

Shape Cell() {
  // The fixed bars begin at 0.7 on either side, leaving a gap for the door, and stand 0.09 behind
  // it. As the rails are 0.07 deep, that leaves 2 cm for the door to slide past.
  Shape cell = Bars(6).Move({0.7f, 0, kBarsZ + 0.09f}).Mirror();
  cell.Add(RoundedBox({0, 2.85f, kBarsZ}, {6, 0.34f, 0.3f}, 0.04f, 1).Paint(0x7A6CC8));
  // Odd rows start 0.33 further along, half of the 0.66 pitch, so that the joints are staggered.
  for (int row = 0; row < 11; ++row) {
    const Shape brick = RoundedBox({}, {0.62f, 0.3f, 0.06f}, 0.03f, 1).Paint(row % 2 == 0 ? 0xB4A8EC : 0xA498E4);
    cell.Add(Shape(brick).Repeat(8, {0.66f, 0, 0}),
             {row % 2 == 0 ? -2.5f : -2.17f, 0.35f + 0.34f * float(row), kBackWall});
  }
  const Shape window =
      props::Window({0.7f, 0.75f})
          .Add(Cylinder({-0.18f, 0, -0.06f}, {-0.18f, 0.7f, -0.06f}, 0.016f, 6).Repeat(3, {0.18f, 0, 0}).Paint(kIron));
  const Shape bunk = RoundedBox({0, 0.4f, 0}, {1.5f, 0.16f, 0.65f}, 0.05f)
                         .Add(RoundedBox({-0.52f, 0.53f, 0}, {0.36f, 0.12f, 0.45f}, 0.055f))
                         .Add(RoundedBox({0.2f, 0.42f, 0}, {1.05f, 0.18f, 0.69f}, 0.05f).Paint(0xF08A3C))
                         .Add(Box({0.68f, 0.17f, -0.26f}, {0.06f, 0.34f, 0.06f}).Mirror().Paint(kIron));
  const Shape ballAndChain =
      Ball({0, 0.15f, 0}, 0.15f)
          .Add(Torus(0.03f, 0.01f, 8, 5).Move({-0.13f, 0.03f, 0}).Repeat(5, {-0.055f, 0, 0.012f}))
          .Paint(kIron, 1);
  return cell.Add(window, {0.55f, 2, kBackWall - 0.05f})
      .Add(bunk, {-0.6f, 0, kBackWall - 0.4f})
      .Add(ballAndChain, {0.48f, 0, -0.15f});
}

Object& AddStationRoom(Object& parent, const std::string& name, const Wallpaper& paper, ShapeRecipe furniture) {
  Object& root = parent.AddChild(name);
  root.Add<Lighting>(Light{.sun = {0.32f, 0.28f, 0.12f}, .haze = {0.6f, 0.6f, 0.9f, 0.12f}});
  const RoomLook look{
      .size = {7, 5, 8}, .paper = paper, .floor = 0xB8C8F0, .floorPattern = 0x98ACE4, .tile = {0.5f, 0.5f}};
  // A room is centred on its own origin: being 8 deep, it must move to z = -2.4 for its back wall
  // to stand at 1.6.
  AddRoom(root, name + " walls", look).SetLocalPosition({0, 0, kBackWall - look.size.z / 2});
  AddModel(root, name + " furniture", std::move(furniture));
  return root;
}

}  // namespace

Object& AddInterrogationRoom(Object& parent) {
  return AddStationRoom(parent, "interrogation room", {0x6FB4EC, 0x3850B0, 1.06f}, InterrogationFurniture);
}

Jail BuildJail(Object& parent) {
  Object& root = AddStationRoom(parent, "jail", {0x7A6CC8, 0x6456B0, 1}, Cell);
  // The doorway holds the offset in z, so the door's own position starts at 0 and sliding it needs
  // x alone.
  return {root, AddModel(root.AddChild("doorway", {0, 0, kBarsZ}), "jail door", CellDoor)};
}

}  // namespace vow
