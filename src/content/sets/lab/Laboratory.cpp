/*
 * Builds the laboratory that other sets stand in: a room with its light and haze, and one model of
 * fittings for benches, pipes, window, plant and floor. The fittings are composed from small
 * shapes, with a seed to vary the glassware and mirroring to make the second side. The back wall's
 * depth places both the room and what stands against it.
 */
#include "content/sets/lab/Laboratory.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"
#include "content/props/Science.h"
#include "content/sets/Room.h"
#include "engine/render/Lighting.h"

namespace vow {
namespace {

using namespace palette;

constexpr float kBackWall = 2.4f;
constexpr float kCounterHeight = 0.85f;
constexpr Color kCopper = 0xF29A5A;

// Four pieces, 0.38 apart and centred on the bench. The seed shifts the sequence: from 0 the picks
// are 0 to 3, which give a round flask, a conical one, test tubes and a round flask, with colours
// 0, 2, 4 and 1 (the tubes take none).
Shape Glassware(int seed) {
  constexpr Color kPotions[] = {kRose, 0x7BE86A, kGold, 0x4FD8F0, 0xFF8A4A};
  Shape row;
  for (int i = 0; i < 4; ++i) {
    const int pick = seed + i;
    const Color potion = kPotions[pick * 2 % 5];
    const Shape glass = pick % 3 == 0   ? props::RoundFlask(potion)
                        : pick % 3 == 1 ? props::ConicalFlask(potion)
                                        : props::TestTubes();
    row.Add(glass, {-0.57f + 0.38f * float(i), 0, 0}, {}, pick % 3 == 2 ? 1 : 1.25f);
  }
  return row;
}

/// Cupboards under shelves of glassware, against a wall at z = 0.
Shape Workbench(int seed) {
  Shape bench = Box({0, kCounterHeight / 2, -0.28f}, {1.6f, kCounterHeight, 0.56f}).Paint(0x3FC4C8);
  bench.Add(RoundedBox({0.39f, 0.44f, -0.56f}, {0.68f, 0.6f, 0.04f}, 0.02f, 1).Paint(0x7DE3DC).Mirror())
      .Add(Ball({0.13f, 0.58f, -0.6f}, 0.035f, 6).Paint(kGold, 1).Mirror())
      .Add(RoundedBox({0, kCounterHeight, -0.3f}, {1.7f, 0.07f, 0.66f}, 0.025f, 1).Paint(kWhite, 0.4f))
      .Add(Glassware(seed), {0, kCounterHeight + 0.035f, -0.35f});
  // Each shelf moves the seed on by one, so the three rows of a bench differ: bench 0 uses seeds
  // 0, 1 and 2.
  for (const float height : {1.65f, 2.35f}) {
    bench.Add(RoundedBox({0, height, -0.15f}, {1.6f, 0.06f, 0.3f}, 0.02f, 1).Paint(kWhite))
        .Add(Glassware(++seed), {0, height + 0.03f, -0.15f});
  }
  return bench;
}

/// Copper pipes that feed the machine from both sides, and a gauge on each.
Shape Plumbing() {
  // Only the right-hand side is drawn, and the last line mirrors it. The copper goes on everything
  // added so far, so the gold collars and the dial must be added after it to keep their own
  // colours.
  Shape pipes = Tube({{0.4f, 3.15f, 0}, {1.2f, 3.15f, 0}, {1.5f, 3.3f, 0}, {1.6f, 3.7f, 0}, {1.6f, 4.35f, 0}}, 0.07f);
  pipes.Add(Cylinder({1.6f, 4.35f, 0}, {1.6f, 7.2f, 0}, 0.07f, 8))
      .Add(Cylinder({0, 4.35f, 0}, {4.5f, 4.35f, 0}, 0.09f, 8))
      .Add(Cylinder({0.75f, 3.2f, 0}, {0.75f, 4.35f, 0}, 0.05f, 8))
      .Paint(kCopper, 0.8f)
      .Add(Cylinder({0.68f, 4.35f, 0}, {0.82f, 4.35f, 0}, 0.125f, 8).Repeat(4, {0.85f, 0, 0}).Paint(kGold, 1))
      .Add(props::Dial(), {1.6f, 3.75f, -0.1f}, {}, 0.2f);
  return pipes.Mirror().Move({0, 0, kBackWall - 0.15f});
}

Shape Fittings() {
  Shape fittings = Plumbing();
  fittings.Add(Workbench(0), {-2, 0, kBackWall}).Add(Workbench(1), {2, 0, kBackWall});
  fittings.Add(props::Window({1.1f, 2}), {3.7f, 1.2f, kBackWall}).Add(props::PottedPlant(), {3.3f, 0, 1.8f}, {}, 1.3f);
  // A runner from the console to the platform, between two cables.
  fittings.Add(Ground({0, 0.004f, -2.6f}, {1.5f, 4}).Paint(kGold))
      .Add(Ground({0, 0.008f, -2.6f}, {1.38f, 4}).Paint(0x8A63E8));
  // The cable lies at its own radius, 0.03, above the floor, so it rests on it without sinking in.
  const std::vector<Vec3> cable{{0.4f, 0.03f, -3.2f}, {0.95f, 0.03f, -2.7f}, {1.3f, 0.03f, -1.9f},
                                {1.1f, 0.03f, -1},    {1.35f, 0.03f, 0},     {1.15f, 0.03f, 1.1f}};
  return fittings.Add(Tube(cable, 0.03f, 24, 6).Paint(kRose, 0.6f).Mirror());
}

}  // namespace

void AddLaboratory(Object& parent) {
  Object& lab = parent.AddChild("laboratory");
  lab.Add<Lighting>(Light{.haze = {0.9f, 0.88f, 1, 0.12f}, .hazeStart = 7, .hazeEnd = 14, .shadowDistance = 11});
  const RoomLook look{.size = {9, 7.2f, 10},
                      .paper = {0xA9B6FF, 0x6A58DC, 1.07f},
                      .floor = 0xC4F2EA,
                      .floorPattern = 0x96DEDC,
                      .tile = {0.6f, 0.6f}};
  // Shifts the room so that its back is at kBackWall: 2.4 - 10 / 2 = -2.6 for its middle. The
  // floor runner is centred on the same depth.
  AddRoom(lab, "laboratory room", look).SetLocalPosition({0, 0, kBackWall - look.size.z / 2});
  AddModel(lab, "laboratory fittings", Fittings);
}

}  // namespace vow
