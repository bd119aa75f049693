/*
 * Builds the wedding pavilion and its two working doors. The fixed building is one shape, modelled
 * as a right half and mirrored, while each door is an object of its own so that it can turn. The
 * doorway's curve is shared by the front wall, the door leaves and the garland, so they fit one
 * another and change together. Firing the returned animator's "Open" plays a door sound, swings
 * both leaves and rings a bell.
 */
#include "content/kit/modelling/Modelling.h"
#include "content/kit/sound/Sfx.h"
#include "content/props/Props.h"
#include "content/sets/park/ParkParts.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

namespace vow::park {

using namespace palette;

namespace {

constexpr float kHalfDoorway = 1.25f;
constexpr float kDoorHeight = 3.1f;
constexpr float kHalfFront = 2.9f;
constexpr float kEaves = 4.2f;
constexpr float kDepth = 7;
constexpr Color kWall = 0xFFF1EA;
constexpr Color kRoof = 0xF2679A;

/// From the top of the doorway at 0 to its right springing at 1.
Vec2 ArchPoint(float t) {
  // A quarter circle: t = 0 gives (0, 3.1) and t = 1 gives (1.25, 1.85), from where the side drops
  // straight down.
  return {kHalfDoorway * std::sin(t * kPi / 2), kDoorHeight - kHalfDoorway * (1 - std::cos(t * kPi / 2))};
}

/// `corners`, and then the right half of the doorway from its top to the ground.
Outline AroundDoorway(Outline corners) {
  // The order matters, as the points form one closed outline: the given corners must end above or
  // below the arch's top, at x = 0, for the closing edges to run cleanly.
  for (int i = 0; i <= 8; ++i) corners.push_back(ArchPoint(float(i) / 8));
  corners.emplace_back(kHalfDoorway, 0);
  return corners;
}

/// The right one, hinged at the origin.
Shape DoorLeaf() {
  // With the single corner (0, 0) the outline encloses the opening itself; the front wall uses the
  // same curve as its inner edge.
  const Outline outline = AroundDoorway({{0, 0}});
  // Modelled in the doorway's place first. The last Move shifts the jamb at x = 1.25 to the
  // origin, so that turning the object swings the leaf about its hinge.
  return Extrude(outline, 0.1f)
      .Paint(0x3FBFCB, 0.4f)
      .Add(Rim(RoundedOutline({0.72f, 0.75f}, 0.1f), 0.025f).Move({0.62f, 0.62f, -0.05f}).Paint(kGold, 1))
      .Add(props::Heart(kBlush), {0.6f, 1.95f, -0.05f}, {}, 0.3f)
      .Add(Ball({0.14f, 1.25f, -0.1f}, 0.07f, 8).Paint(kGold, 1))
      .Glow(0.3f)
      .Move({-kHalfDoorway, 0, 0});
}

Shape Tower() {
  return Cylinder({}, {0, 5, 0}, 0.95f, 16)
      .Gradient({}, kBlush, {0, 3, 0}, kWall)
      .Add(Torus(0.98f, 0.09f, 16, 5).Move({0, 0.3f, 0}).Repeat(3, {0, 2.35f, 0}).Paint(kGold, 0.6f))
      .Add(Lathe({{1.15f, 5}, {1.15f, 5.6f}, {0.45f, 6.5f}, {0.02f, 7.4f}}, 16).Paint(kRoof, 0.5f))
      .Add(Ball({0, 7.4f, 0}, 0.15f, 8).Paint(kGold, 1))
      .Add(Extrude(ArchOutline(0.5f, 1.1f), 0.2f).Move({0, 1.1f, -0.88f}).Repeat(2, {0, 2.2f, 0}).Paint(kSky, 1));
}

Shape Pavilion() {
  constexpr float kRidge = kEaves + 1.7f;
  // Up the outer side, along the gable to the ridge, then down the doorway. The gable climbs 1.7
  // over 2.9, close to 30 degrees, hence the roof slab's tilt; a change to either height needs a
  // new tilt.
  Shape half = Extrude(AroundDoorway({{kHalfFront, 0}, {kHalfFront, kEaves}, {0, kRidge}}), 0.2f)
                   .Gradient({}, kBlush, {0, 3, 0}, kWall)
                   .Add(Box({kHalfFront, kEaves / 2, kDepth / 2}, {0.2f, kEaves, kDepth}).Paint(kWall))
                   .Add(RoundedBox({}, {3.7f, 0.25f, kDepth + 0.8f}, 0.1f).Paint(kRoof, 0.4f),
                        {1.55f, kEaves + 0.87f, kDepth / 2}, {0, 0, -30})
                   .Add(Tower(), {kHalfFront + 0.3f, 0, 0.3f})
                   .Glow(0.4f)
                   .Add(props::FlowerUrn(), {1.85f, 0, -1.1f}, {}, 1.2f)
                   .Add(props::Balloons(), {2.5f, 0, -1.6f}, {}, 1.2f);
  // Twice the distance from the middle is stretched to run from 0 to 2: the first half follows the
  // arch, the second goes straight down 1.9. The 1.1 keeps the flowers outside the opening, and
  // the ends hang about 0.14 above the ground.
  const auto arch = [](float t) {
    const Vec2 at = ArchPoint(std::min(std::abs(t - 0.5f) * 4, 1.f)) * 1.1f;
    return Vec3(t < 0.5f ? -at.x : at.x, at.y - std::max(std::abs(t - 0.5f) * 4 - 1, 0.f) * 1.9f, -0.14f);
  };
  // What follows spans the middle already, so it is added after mirroring. The floor, gold border
  // and red carpet lie 0.008 apart in height, so that none shares a plane with another.
  return half.Mirror()
      .Add(Box({0, kEaves / 2, kDepth}, {2 * kHalfFront, kEaves, 0.2f}).Gradient({}, kPeach, {0, 4, 0}, kWhite).Glow(1))
      .Add(Ground({0, 0.012f, kDepth / 2}, {2 * kHalfFront, kDepth}).Paint(0xD9BCE8).Glow(0.6f))
      .Add(Ground({0, 0.02f, 1.8f}, {1.9f, kDepth + 3}).Paint(kGold))
      .Add(Ground({0, 0.028f, 1.8f}, {1.7f, kDepth + 3}).Paint(0xDE3563).Glow(0.4f))
      .Add(props::Garland(arch, 46, 0.17f))
      .Add(props::Heart(), {0, 4.5f, -0.15f}, {}, 0.6f);
}

}  // namespace

Animator& AddPavilion(Object& spot) {
  AddScenery(spot, "park pavilion", Pavilion);
  auto& doors = spot.Add<Animator>();
  Clip& open = doors.Add("Open").Stay();
  open.At(0, Call(spot.Add<AudioSource>(sfx::Door()), &AudioSource::Play));
  open.At(0.3f, Call(spot.Add<AudioSource>(sfx::Bell()), &AudioSource::Play));
  // The side does three jobs: a scale of -1 mirrors the right leaf into the left, it picks the
  // jamb, and it reverses the swing so that both leaves open inwards.
  for (const float side : {-1.f, 1.f}) {
    Object& leaf = AddScenery(spot, side < 0 ? "park left door" : "park right door",
                              [side] {
                                return DoorLeaf().Scale({side, 1, 1});
                              },
                              {side * kHalfDoorway, 0, 0.05f});
    // Slightly past a right angle, which takes the leaves clear of the opening.
    open.Turn(leaf, {{0, {}}, {0.9f, {0, side * 95, 0}}});
  }
  return doors;
}

}  // namespace vow::park
