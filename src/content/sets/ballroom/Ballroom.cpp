/*
 * Puts together a ballroom whose dance floor is centred on the room's origin. Shape functions
 * model the floor, backdrop, lights and mirror ball, and AddBallroom hangs them beneath one root,
 * so that the set is placed, shown and hidden as a whole. The mirror ball is returned as well,
 * being a separate object with an endless spin of its own.
 */
#include "content/sets/ballroom/Ballroom.h"

#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"
#include "content/sets/Room.h"
#include "engine/render/Lighting.h"
#include "engine/tween/Tween.h"

namespace vow {
namespace {

using namespace palette;

constexpr float kBackWall = 3;
constexpr float kFloorSide = 4.2f;
constexpr float kTile = kFloorSide / 6;
constexpr float kCeiling = 4.6f;

/// Lit squares in a gold frame, a step above the parquet.
Shape DanceFloor() {
  Shape floor = Box({0, 0.04f, 0}, {kFloorSide + 0.24f, 0.08f, kFloorSide + 0.24f}).Paint(kGold, 0.8f);
  constexpr Color kLit[] = {0xFF9DBB, 0xC4A2FF, 0x8CE6DC, 0xFFC94A};
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 6; ++column) {
      const Vec3 centre{(float(column) - 2.5f) * kTile, 0.085f, (float(row) - 2.5f) * kTile};
      const bool lit = (row + column) % 2 == 0;
      // Halving the row gives pairs of rows the same start: row 1, column 3 takes 0 + 3, the last
      // colour, while row 3, column 3 wraps round to the first.
      const Color color = lit ? kLit[(row / 2 + column) % 4] : Color(0xFFF0FA);
      floor.Add(RoundedBox(centre, {kTile - 0.03f, 0.02f, kTile - 0.03f}, 0.01f, 1)
                    .Paint(color, 0.6f)
                    .Glow(lit ? 0.6f : 0.3f));
    }
  }
  return floor;
}

/// Balloons round the outline of a heart, `size` metres across, standing on the floor.
Shape BalloonHeart(float size) {
  Shape heart;
  constexpr int kBalloons = 28;
  for (int i = 0; i < kBalloons; ++i) {
    const float t = kTau * float(i) / kBalloons;
    // The sine is negative for nearly half of the balloons, so the power must stay a whole number;
    // a fraction would give NaN.
    const float x = 16 * std::pow(std::sin(t), 3.f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The curve's lowest point, at t = pi, is y = -17; adding 17 puts it at floor level. At a size
    // of 2.4 the widest x is 16 * 2.4 / 34, about 1.13 to either side.
    const Vec3 at = Vec3(x, y + 17, 0) * (size / 34);
    heart.Add(Ball(at, {0.15f, 0.18f, 0.15f}, 16).Paint(i % 2 == 0 ? kRose : Color(0xFF9DBB), 0.9f));
  }
  return heart.Add(Cylinder({0, 0, 0}, {0, 0.25f * size, 0}, 0.01f, 4).Paint(kWhite));
}

/// Drapes gathered at each side of the back wall, a swag between, and a heart of balloons in the middle.
Shape BackDrop() {
  // Mirrored before the rest is added, so the curtain alone is doubled.
  Shape drop = props::Curtain(3.8f, kRose).Move({2.6f, 0, -0.08f}).Mirror();
  drop.Add(props::Swag(4.6f, 0.7f, 0xFF9DBB), {0, 3.9f, -0.12f})
      .Add(BalloonHeart(2.4f), {0, 0.3f, -0.4f})
      .Add(props::FlowerUrn(), {-1.6f, 0, -0.45f}, {}, 1.2f)
      .Add(props::FlowerUrn(), {1.6f, 0, -0.45f}, {}, 1.2f);
  return drop.Move({0, 0, kBackWall});
}

/// Strings of bulbs that sag from the walls to the middle of the ceiling.
Shape FairyLights() {
  Shape lights;
  for (int string = 0; string < 4; ++string) {
    const float z = 2.4f - 1.5f * float(string);
    // A string hangs at 4.4 by the walls and 3.8 in the middle. Its ends, at x = 4.3 to either
    // side, stop just short of the walls at 4.5.
    const auto sag = [z](float t) { return Vec3{-4.3f + 8.6f * t, kCeiling - 0.2f - 0.6f * std::sin(t * kPi), z}; };
    lights.Add(Tube(
                   sag, [](float) { return 0.008f; }, 16, 4)
                   .Paint(kIron));
    for (int bulb = 1; bulb < 14; ++bulb) {
      const Color glow = bulb % 3 == 0 ? Color(0xFF9DBB) : bulb % 3 == 1 ? Color(0xFFE08A) : Color(0xBDEBFF);
      lights.Add(Ball(sag(float(bulb) / 14) - Vec3(0, 0.05f, 0), 0.045f, 6).Paint(glow).Glow(1));
    }
  }
  return lights;
}

/// Little square mirrors over a dark ball, on a chain.
Shape MirrorBall() {
  constexpr float kRadius = 0.3f;
  constexpr Color kMirrors[] = {0xF4F6FF, 0xB9C6EE, 0xDCCBFF, 0xFFFFFF};
  Shape ball = Ball({0, 0, 0}, kRadius * 0.97f, 10).Paint(0x6A6090);
  for (int ring = 1; ring < 8; ++ring) {
    const float pitch = -90 + 180 * float(ring) / 8;
    // Fewer mirrors fit near the poles: ring 4, at pitch 0, has 14, and ring 1, at -67.5, has 5.
    const int around = std::max(4, int(std::round(14 * std::cos(glm::radians(pitch)))));
    for (int tile = 0; tile < around; ++tile) {
      const float yaw = 360 * (float(tile) + 0.5f * float(ring % 2)) / float(around);
      const Vec3 out = FromEuler({pitch, yaw, 0}) * kForward;
      const Color mirror = kMirrors[(ring * 3 + tile) % 4];
      // The same angles place and turn the mirror, so its flat side faces outwards.
      ball.Add(Box({}, {0.1f, 0.1f, 0.02f}).Paint(mirror, 1).Glow(0.5f), out * kRadius, {pitch, yaw, 0});
    }
  }
  return ball.Add(Cylinder({0, kRadius - 0.02f, 0}, {0, 1.6f, 0}, 0.012f, 4).Paint(kIron));
}

}  // namespace

Ballroom AddBallroom(Object& parent, Vec3 position) {
  Object& room = parent.AddChild("ballroom", position);
  room.Add<Lighting>(Light{.haze = {0.95f, 0.8f, 1, 0.1f}, .hazeStart = 8, .hazeEnd = 16, .shadowDistance = 9});
  const RoomLook look{.size = {9, kCeiling, 9},
                      .paper = {0xC4A2DC, 0x7445B8, 1.08f},
                      .floor = 0xC47845,
                      .floorPattern = 0xB0683A,
                      .tile = {0.3f, 1.2f}};
  AddRoom(room, "ballroom room", look).SetLocalPosition({0, 0, kBackWall - look.size.z / 2});
  AddScenery(room, "dance floor", DanceFloor);
  AddModel(room, "ballroom backdrop", BackDrop);
  AddModel(room, "fairy lights", FairyLights);
  AddEffect(room, effect::Sparkles(), {0, 3.3f, 1.2f}, 0.8f);

  // The chain runs up to 5, past the ceiling at 4.6, so that no gap shows.
  Object& ball = AddModel(room, "mirror ball", MirrorBall, {0, kCeiling - 1.2f, 1.2f});
  // Linear easing keeps the speed steady across the seam of the loop.
  tween::LocalSpin(ball, {0, 360, 0}, 8).Ease(Ease::Linear).Loops();
  return {room, ball};
}

}  // namespace vow
