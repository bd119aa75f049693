/*
 * Builds the aliens' deck for a walk along -z, from the gate behind the start to the trigger in
 * front of the rocket. What is drawn and what is solid are made apart: the drawn deck and rails
 * run 8.5 m further back than the colliders, and the cargo is given no collider here.
 * BuildSpaceBase puts the parts together and returns the objects that the game needs to find.
 */
#include "content/sets/space_base/SpaceBase.h"

#include "content/kit/modelling/Model.h"
#include "content/kit/modelling/Modelling.h"
#include "content/props/Space.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/action/stealth_escape/SpaceMaterial.h"

namespace vow {
namespace {

constexpr Color kDeck = 0x5A5C8E, kSeam = 0x3C3D6A, kGlowStrip = 0x9CFF7A, kRail = 0xB9B6E8;
// The walk's near end, where the gate stands. Colliders run from here to kDeckFar, a length of
// 19.5 m.
constexpr float kNear = 3.5f;
/// The deck runs on under the walk's camera.
constexpr float kDrawnNear = 12;
/// The deck reaches past the rails, for the cargo.
constexpr float kOuterHalfWidth = 6.5f;

/// Small stars, a few bright ones with a halo, and a wash of violet. It repeats.
Bitmap Stars() {
  Random random(38);
  struct Star {
    Vec2 at;
    float size;
  };
  std::vector<Star> stars(110);
  for (Star& star : stars) star = {{random.Value(), random.Value()}, random.Chance(0.12f) ? 0.012f : 0.004f};
  return PaintBitmap({512, 512}, [stars](Vec2 uv) {
    // Both sines go through whole turns from 0 to 1, so the wash has the same value at opposite
    // edges and the picture tiles without a seam.
    const float wash = 0.5f + 0.5f * std::sin(kTau * uv.x + 2 * std::sin(kTau * uv.y));
    Color sky = Lerp(Color(0x140C38), Color(0x3A1C6A), 0.6f * wash);
    for (const Star& star : stars) {
      Vec2 gap = glm::abs(uv - star.at);
      // Takes the shorter way round: a star at 0.98 and a point at 0.01 are 0.97 apart directly,
      // but 0.03 across the seam.
      gap = glm::min(gap, Vec2(1) - gap);  // Across the seams, since it repeats.
      // Full light within 0.3 of the star's size, then a fade to none at its size; a bright star
      // reaches about 6 pixels out.
      const float light = 1 - SmoothStep(0.3f * star.size, star.size, glm::length(gap));
      sky = Lerp(sky, Color(0xFFF6D8), light);
    }
    return sky;
  });
}

Shape Deck() {
  const float length = kDrawnNear - kDeckFar, middle = (kDrawnNear + kDeckFar) / 2;
  Shape deck = Box({0, -0.1f, middle}, {2 * kOuterHalfWidth, 0.2f, length}).Paint(kDeck, 0.4f);
  for (float z = kDrawnNear - 1.5f; z > kDeckFar; z -= 3) {
    deck.Add(Box({0, 0.003f, z}, {2 * kOuterHalfWidth, 0.006f, 0.05f}).Paint(kSeam));
  }
  for (float x = -kDeckHalfWidth + 1.7f; x < kDeckHalfWidth; x += 1.7f) {
    deck.Add(Box({x, 0.003f, middle}, {0.05f, 0.006f, length}).Paint(kSeam));
  }
  // A gate across the deck behind her start, and glowing strips along both edges, and a landing ring under the rocket.
  deck.Add(Box({0, 0.5f, kNear + 0.2f}, {2 * kDeckHalfWidth, 1, 0.12f}).Paint(0x8A7CE0, 0.6f))
      .Add(Box({0, 1.02f, kNear + 0.2f}, {2 * kDeckHalfWidth, 0.06f, 0.16f}).Paint(kGlowStrip).Glow(1))
      .Add(Box({0, 0.5f, kNear + 0.13f}, {2 * kDeckHalfWidth - 0.6f, 0.08f, 0.01f}).Paint(0xFFE95A).Glow(1));
  deck.Add(Box({kDeckHalfWidth - 0.25f, 0.01f, middle}, {0.08f, 0.02f, length}).Paint(kGlowStrip).Glow(1).Mirror());
  deck.Add(Box({kOuterHalfWidth, -0.1f, middle}, {0.1f, 0.24f, length}).Paint(kGlowStrip).Glow(1).Mirror());
  // Flattened to a fifth of its height, and centred where BuildSpaceBase stands the rocket, so
  // move the two together.
  deck.Add(Torus(2.2f, 0.06f, 32, 4).Scale({1, 0.2f, 1}).Paint(0xFFE95A).Glow(1), {0, 0.01f, kDeckFar + 1.5f});
  return deck;
}

/// Rails along both sides, with lamps on posts.
Shape Rails() {
  const float length = kDrawnNear - kDeckFar, middle = (kDrawnNear + kDeckFar) / 2;
  Shape rail = Box({kDeckHalfWidth, 0.95f, middle}, {0.08f, 0.08f, length}).Paint(kRail, 1);
  rail.Add(Box({kDeckHalfWidth, 0.5f, middle}, {0.05f, 0.05f, length}).Paint(kRail, 1));
  for (float z = kDrawnNear - 0.5f; z > kDeckFar; z -= 2.5f) {
    rail.Add(Cylinder({kDeckHalfWidth, 0, z}, {kDeckHalfWidth, 1.4f, z}, 0.06f, 8).Paint(kRail, 1))
        .Add(Ball({kDeckHalfWidth, 1.48f, z}, 0.11f, 10).Paint(0xFF6FC0).Glow(1));
  }
  return rail.Mirror();
}

/// Crates and fuel drums at the sides: cover for nobody, but something to walk round.
Shape Cargo() {
  Shape cargo;
  // Each crate is built standing on the origin, then turned and set down, so `at` is the middle of
  // its underside: the second, at y = 0.9, rests on the 0.9 m one below it.
  const auto crate = [&](Vec3 at, float size, float yaw) {
    cargo.Add(RoundedBox({0, size / 2, 0}, Vec3(size), 0.04f, 1)
                  .Paint(0x8A7CE0, 0.4f)
                  .Add(Box({0, size / 2, size / 2 + 0.005f}, {size * 0.7f, 0.06f, 0.01f}).Paint(kGlowStrip).Glow(1)),
              at, {0, yaw, 0});
  };
  crate({-4.6f, 0, -2}, 0.9f, 10);
  crate({-4.5f, 0.9f, -2.1f}, 0.6f, -15);
  crate({4.7f, 0, -7}, 0.8f, -8);
  crate({-4.9f, 0, -11.5f}, 0.8f, 20);
  crate({5.3f, 0, -2.5f}, 0.7f, 30);
  // The cargo stands outside the rails at x = 3 and -3; the nearest drum begins at 3.8.
  for (const Vec3& at : {Vec3(4.6f, 0, -12), Vec3(4.1f, 0, -12.4f), Vec3(4.7f, 0, 0.5f), Vec3(-4.4f, 0, -6.5f)}) {
    cargo.Add(Cylinder(at, at + Vec3(0, 0.9f, 0), 0.3f, 14).Paint(0xFF5C8A, 0.6f))
        .Add(Torus(0.3f, 0.03f, 14, 4).Paint(0xFFE95A, 1), at + Vec3(0, 0.65f, 0));
  }
  return cargo;
}

void AddSky(Object& root) {
  // A Panel faces -z, so it is turned half round to face the walk.
  Object& sky = AddScenery(root, "space base sky", [] { return Panel({0, 0, 0}, {64, 36}); }, {0, 6, -30}, {0, 180, 0});
  auto& renderer = sky.Get<MeshRenderer>();
  // Replaces the panel's own material. Repeats of 3 by 1.7 over 64 by 36 m give tiles about 21 m
  // each way, so the stars stay round.
  renderer.materials[0] = {
      .texture = Texture("space base stars", Stars, {.repeats = true}), .uvScale = {3, 1.7f}, .glow = 1};
  sky.Add<SpaceMaterial>().speed = 0.02f;
  // A planet, rising over the edge of the deck.
  AddScenery(root, "space base planet",
             [] {
               return Ball({}, 1, 24)
                   .Paint(0xFF9AC8)
                   .Add(Torus(1.7f, 0.05f, 40, 4).Scale({1, 0.3f, 1}).Paint(0xFFE95A))
                   .Glow(0.8f);
             },
             {-9, 3.5f, -27}, {14, 0, 18})
      .SetLocalScale(3.2f);
}

}  // namespace

SpaceBase BuildSpaceBase(Object& parent) {
  Object& root = parent.AddChild("space base");
  root.Add<Lighting>(Light{.toSun = {0.35f, 0.8f, 0.5f},
                           .sun = {0.3f, 0.28f, 0.36f},
                           .sky = {0.78f, 0.76f, 0.98f},
                           .ground = {0.55f, 0.5f, 0.8f},
                           .rim = {0.45f, 0.4f, 0.7f},
                           .haze = {0.25f, 0.15f, 0.5f, 0.2f},
                           .hazeStart = 8,
                           .hazeEnd = 30,
                           .shadowDistance = 16});
  AddScenery(root, "space base deck", Deck);
  AddModel(root, "space base rails", Rails);
  AddModel(root, "space base cargo", Cargo);
  AddSky(root);

  const float length = kNear - kDeckFar, middle = (kNear + kDeckFar) / 2;
  AddBoxCollider(root.AddChild("deck"), {2 * kOuterHalfWidth, 1, length}, {0, -0.5f, middle});
  for (const float side : {-1.f, 1.f}) {
    // 0.4 m thick round x = 3.1, so the inner face is at 2.9 and the walker stops just short of
    // the drawn rail.
    AddBoxCollider(root.AddChild("rail"), {0.4f, 2, length}, {side * (kDeckHalfWidth + 0.1f), 1, middle});
  }
  AddBoxCollider(root.AddChild("near edge"), {2 * kDeckHalfWidth, 2, 0.4f}, {0, 1, kNear + 0.2f});

  Object& rocket = AddModel(root, "rocket", props::Rocket, {0, 0, kDeckFar + 1.5f});
  Object& finish = root.AddChild("ramp", {0, 0, kDeckFar + 3.2f});
  // A trigger, so that it notices the walker without stopping her. It spans z = -13.3 to -12.3,
  // ahead of the rocket at -14.5.
  AddBoxCollider(finish, {2.4f, 2, 1}, {0, 1, 0}).AsTrigger();
  finish.tag = std::string(kFinishTag);
  AddModel(finish, "rocket ramp", [] {
    return Box({0, 0.02f, -0.4f}, {1.4f, 0.04f, 1.6f})
        .Paint(0xD6D3F0, 1)
        .Add(Box({0, 0.045f, 0.2f}, {1.2f, 0.01f, 0.1f}).Paint(kGlowStrip).Glow(1).Repeat(3, {0, 0, -0.35f}));
  });
  // The three members are all Object&, so a wrong order here would compile and mix them up.
  return {root, rocket, finish};
}

}  // namespace vow
