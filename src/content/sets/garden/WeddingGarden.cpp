/*
 * Builds an outdoor walk to a gate: scenery drawn from z = 12 to beyond the gate at z = -15, and
 * box colliders that hold the walker to a shorter stretch of it. The shape functions return
 * geometry, which BuildWeddingGarden hands to AddModel and AddScenery. Its colliders are sized
 * separately from what is drawn, so moving a hedge or the lawn means changing both. Popper and
 * ConfettiBall are independent of the garden and are not placed by it.
 */
#include "content/sets/garden/WeddingGarden.h"

#include "content/kit/modelling/Model.h"
#include "content/kit/modelling/Modelling.h"
#include "content/props/Plants.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "game/core/shapes/Names.h"

namespace vow {
namespace {

using namespace palette;

// The walk is closed off at kNear, while lawn and hedges are drawn on to kDrawnNear, 8.5 further
// back. kOuter is half the drawn lawn's width, well beyond the hedges.
constexpr float kNear = 3.5f, kDrawnNear = 12, kOuter = 9;
constexpr Color kLawn = 0x7CCB6A, kStripe = 0x6CBB5E, kPath = 0xF4E3C8, kHedge = 0x3F9A5A;

Shape Lawn() {
  // With the gate at -15 this gives a length of 33 around z = -4.5, so the grass runs from 12 to
  // -21 and reaches under the trees and bushes behind the gate.
  const float length = kDrawnNear - kGateZ + 6, middle = (kDrawnNear + kGateZ - 6) / 2;
  Shape lawn = Box({0, -0.1f, middle}, {2 * kOuter, 0.2f, length}).Paint(kLawn);
  // The first stripe is centred at -8.25 and 1.5 wide, so its edge meets the lawn's at -9; the
  // last is centred at 6.75. Their tops are at 0.004, just clear of the turf at y = 0, so the two
  // surfaces do not coincide.
  for (float x = -kOuter + 0.75f; x < kOuter; x += 3) {
    lawn.Add(Box({x, 0.002f, middle}, {1.5f, 0.004f, length}).Paint(kStripe));
  }
  // Stepping stones up the middle to the gate.
  for (float z = kNear - 0.6f; z > kGateZ + 0.5f; z -= 1.1f) {
    lawn.Add(Cylinder({0, 0, z}, {0, 0.02f, z}, 0.34f, 14).Scale({1, 1, 0.8f}).Paint(kPath, 0.2f));
  }
  return lawn;
}

/// Trimmed hedges along both sides, with roses in them.
Shape Hedges() {
  const float length = kDrawnNear - kGateZ, middle = (kDrawnNear + kGateZ) / 2;
  Shape hedge = RoundedBox({kLawnHalfWidth + 0.45f, 0.55f, middle}, {0.8f, 1.1f, length}, 0.2f, 2).Paint(kHedge, 0.2f);
  for (float z = kDrawnNear - 1; z > kGateZ; z -= 2.2f) {
    // The hedge's inner face is at x = 3.05, so a rose of radius 0.1 centred at 3.08 is half sunk
    // in the leaves and pokes out towards the lawn. Mirror then supplies the other side.
    hedge.Add(Ball({kLawnHalfWidth + 0.08f, 0.9f, z}, 0.1f, 8).Paint(kRose).Glow(0.3f))
        .Add(Ball({kLawnHalfWidth + 0.1f, 0.45f, z - 0.6f}, 0.08f, 8).Paint(kCream).Glow(0.3f));
  }
  return hedge.Mirror();
}

/// A rose arch over the gateway, and a scooter with hearts on it beside.
Shape Gateway() {
  Shape gate = Tube([](float t) { return Vec3(1.2f * std::cos(t * kPi), 2 + 0.9f * std::sin(t * kPi), 0); },
                    [](float) { return 0.07f; }, 20, 8)
                   .Add(Cylinder({1.2f, 0, 0}, {1.2f, 2, 0}, 0.07f, 8).Mirror())
                   .Paint(kCream, 0.5f);
  for (int rose = 0; rose < 11; ++rose) {
    // Takes t from 0 to 1 inclusive along the same half ellipse as the tube, so rose 0 sits on the
    // right post, rose 5 at the top (0, 2.9) and rose 10 on the left post. A change to the arch's
    // curve must be repeated here.
    const float t = float(rose) / 10;
    gate.Add(Ball({1.2f * std::cos(t * kPi), 2 + 0.9f * std::sin(t * kPi), 0.05f}, 0.12f, 8)
                 .Paint(rose % 2 ? kPink : kRose)
                 .Glow(0.3f));
  }
  // The scooter, to the side.
  Shape scooter = RoundedBox({0, 0.45f, 0}, {0.5f, 0.35f, 1.1f}, 0.15f, 2).Paint(kSky, 0.8f);
  scooter.Add(Cylinder({-0.06f, 0.25f, 0.45f}, {0.06f, 0.25f, 0.45f}, 0.24f, 14).Paint(kIron).Mirror())
      .Add(Cylinder({-0.06f, 0.25f, -0.45f}, {0.06f, 0.25f, -0.45f}, 0.24f, 14).Paint(kIron))
      .Add(Cylinder({0, 0.6f, -0.5f}, {0, 1.05f, -0.6f}, 0.03f, 6).Paint(kIron))
      .Add(Cylinder({-0.25f, 1.05f, -0.6f}, {0.25f, 1.05f, -0.6f}, 0.03f, 6).Paint(kIron))
      .Add(Box({0, 0.66f, 0.15f}, {0.4f, 0.08f, 0.5f}).Paint(kCream));
  gate.Add(scooter, {-2, 0, -1}, {0, 20, 0});
  return gate;
}

/// Fairy lights strung across the lawn.
Shape Lights() {
  Shape lights;
  // With these numbers the strings hang at z = 1.5, -2, -5.5, -9 and -12.5; the next would be past
  // the gate.
  for (float z = kNear - 2; z > kGateZ; z -= 3.5f) {
    lights.Add(
        Tube({{-kLawnHalfWidth - 0.5f, 2.6f, z}, {0, 2.2f, z - 0.4f}, {kLawnHalfWidth + 0.5f, 2.6f, z}}, 0.01f, 12, 4)
            .Paint(kIron));
    for (int bulb = 0; bulb < 5; ++bulb) {
      // The bulbs run from x = -3 to 3, and the terms in x imitate the wire's sag: y is 2.18 in
      // the middle and 2.45 at the ends, a little below the wire.
      const float x = -kLawnHalfWidth + 1.5f * float(bulb);
      lights.Add(Ball({x, 2.18f + 0.03f * x * x, z - 0.4f + 0.05f * std::abs(x)}, 0.05f, 6)
                     .Paint(bulb % 2 ? kGold : kBlush)
                     .Glow(1));
    }
  }
  return lights;
}

}  // namespace

Shape Popper() {
  return Cone({0, 0, 0.28f}, {0, 0, -0.02f}, 0.07f, 0.025f, 12)
      .Paint(kGold, 0.8f)
      .Add(Torus(0.05f, 0.012f, 12, 4).Turn({90, 0, 0}).Paint(kRose), {0, 0, 0.14f})
      .Add(Cylinder({0, -0.02f, 0}, {0, -0.12f, 0.02f}, 0.022f, 6).Paint(kRose));
}

Shape ConfettiBall() {
  // The gold ball's centre is about 0.088 from the middle, almost on the pink surface at 0.09, so
  // roughly half of it shows.
  return Ball({}, 0.09f, 10).Paint(kPink).Glow(0.8f).Add(Ball({0.05f, 0.04f, -0.06f}, 0.04f, 6).Paint(kGold).Glow(1));
}

WeddingGarden BuildWeddingGarden(Object& parent) {
  Object& root = parent.AddChild("garden");
  root.Add<Lighting>(Light{.toSun = {0.4f, 0.8f, 0.45f}});
  AddScenery(root, "garden lawn", Lawn);
  AddModel(root, "garden hedges", Hedges);
  AddModel(root, "garden lights", Lights);
  // The last three stand along the far edge of the lawn, behind the gate where Leo waits.
  for (const Vec3& at : {Vec3(-6, 0, -4), Vec3(6.5f, 0, -12), Vec3(-5.5f, 0, -17), Vec3(-2.6f, 0, -19.6f),
                         Vec3(2.4f, 0, -20), Vec3(6, 0, -19.4f)}) {
    // Turning each tree by its own x makes them look different without random numbers: -6 gives
    // -120 degrees, 2.4 gives 48.
    AddModel(root, "garden tree", [] { return props::Tree(); }, at, {0, at.x * 20, 0});
  }
  for (const Vec3& at :
       {Vec3(-4.6f, 0, -9), Vec3(4.6f, 0, -3), Vec3(4.8f, 0, -14), Vec3(-0.4f, 0, -19.2f), Vec3(-4.4f, 0, -19)}) {
    AddModel(
        root, "garden bush", [] { return props::Bush(); }, at);
  }

  // These differ from the drawn measures: the hedge colliders run from z = 3.5 to -17, and the
  // ground reaches 5 further at either end. The ground box is 1 thick and centred at -0.5, which
  // puts its top at y = 0.
  const float length = kNear - kGateZ + 2, middle = (kNear + kGateZ - 2) / 2;
  AddBoxCollider(root.AddChild("lawn"), {2 * kOuter, 1, length + 10}, {0, -0.5f, middle});
  for (const float side : {-1.f, 1.f}) {
    AddBoxCollider(root.AddChild("hedge"), {0.8f, 2, length}, {side * (kLawnHalfWidth + 0.45f), 1, middle});
  }
  AddBoxCollider(root.AddChild("back door"), {2 * kLawnHalfWidth, 2, 0.4f}, {0, 1, kNear + 0.2f});
  AddBoxCollider(root.AddChild("far wall"), {2 * kLawnHalfWidth, 2, 0.4f}, {0, 1, kGateZ - 1.5f});

  Object& gate = AddModel(root, "garden gateway", Gateway, {0, 0, kGateZ});
  // The trigger is an object of its own, 0.6 in front of the arch and as wide as its posts, so the
  // walker enters it before reaching the gate. The far wall stands behind it.
  Object& finish = root.AddChild("gateway", {0, 0, kGateZ + 0.6f});
  AddBoxCollider(finish, {2.4f, 2, 1}, {0, 1, 0}).AsTrigger();
  finish.tag = std::string(kFinishTag);
  return {root, gate, finish};
}

}  // namespace vow
