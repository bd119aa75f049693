/*
 * Builds the fixed geometry of the garage, the road and its traffic lights, each put together from
 * painted primitives and returned as one Shape for the caller to place. The road is laid out from
 * the constants in the header, which the stage also reads for its triggers and traffic, so a
 * crossing moved there takes its tarmac, stripes and cars along. Flat pieces lie at slightly
 * different heights, since faces in one plane would flicker.
 */
#include "content/sets/road/CarShapes.h"

#include "content/kit/modelling/Modelling.h"
#include "content/kit/painting/Palette.h"
#include "content/props/Furniture.h"
#include "content/props/Keepsakes.h"
#include "content/props/Plants.h"

namespace vow {

using namespace palette;

Shape GarageFittings() {
  Shape fit = Disc({0, 0.01f, 0}, 2.8f, 40).Paint(0xB88CFF, 0.4f).Glow(0.3f);
  fit.Add(Disc({0, 0.015f, 0}, 2.6f, 40).Paint(0x8655E8, 0.4f).Glow(0.2f));
  // Tyres stacked by the back wall, shelves of paint tins, and a heart in lights over it all.
  for (int tyre = 0; tyre < 4; ++tyre) {
    // A tyre is 0.24 thick, twice its tube's 0.12, so centres at 0.12, 0.36, 0.6 and 0.84 stack
    // them touching from the floor up.
    fit.Add(Torus(0.34f, 0.12f, 20, 8).Paint(0x3A3450).Move({-3.4f, 0.12f + 0.24f * float(tyre), 3.4f}));
  }
  for (const float height : {1.f, 1.7f}) {
    fit.Add(RoundedBox({3, height, 3.85f}, {2, 0.06f, 0.4f}, 0.02f, 1).Paint(kWood));
    constexpr Color kTins[] = {0xEE3556, 0x8655E8, 0xFFC94A, 0x35BC42, 0x4F86F2};
    for (int tin = 0; tin < 5; ++tin) {
      const Vec3 at{2.2f + 0.4f * float(tin), height + 0.03f, 3.8f};
      fit.Add(Cylinder(at, at + Vec3(0, 0.26f, 0), 0.12f, 10).Paint(kTins[(tin + int(height)) % 5], 0.6f));
    }
  }
  fit.Add(props::Heart(0xFF5A8A).Scale(0.7f).Move({0, 3, 4.05f}).Glow(1));
  return fit.Add(props::Window({1.4f, 1.5f}), {-2, 1.3f, 4.1f});
}

Shape RoadSurface() {
  constexpr Color kTarmac = 0x6E6A8C, kKerb = 0xF6DDEB;
  // Centred at z 65 and 170 long, the tarmac runs from z -20 to 150, so there is road behind the
  // start too.
  Shape road = Ground({0, 0.02f, kRoadLength / 2 - 10}, {kRoadWidth, kRoadLength + 20}).Paint(kTarmac);
  road.Add(Ground({kRoadWidth / 2 + 0.2f, 0.03f, kRoadLength / 2 - 10}, {0.4f, kRoadLength + 20}).Paint(kKerb))
      .Add(Ground({-kRoadWidth / 2 - 0.2f, 0.03f, kRoadLength / 2 - 10}, {0.4f, kRoadLength + 20}).Paint(kKerb));
  for (float z = -8; z < kRoadLength; z += 4) road.Add(Ground({0, 0.03f, z}, {0.18f, 1.8f}).Paint(kWhite));
  for (const float z : kCrossings) {
    road.Add(Ground({0, 0.025f, z}, {80, kRoadWidth}).Paint(kTarmac));
    for (float x = -kRoadWidth / 2 + 0.4f; x < kRoadWidth / 2; x += 0.8f) {
      // For the crossing at 40 the stripes lie around z 35.9, just short of the side road's edge
      // at 36.5.
      road.Add(Ground({x, 0.035f, z - kRoadWidth / 2 - 0.6f}, {0.45f, 0.9f}).Paint(kWhite));
    }
  }
  // Trees and lamps along the way, and an arch of flowers over the end.
  for (float z = 4; z < kRoadLength - 10; z += 12) {
    for (const float side : {-1.f, 1.f}) {
      bool atCrossing = false;
      // The test is strict: trees at z 40 and 76 are dropped, while those at 112 and 124, exactly
      // 6 from 118, stay.
      for (const float crossing : kCrossings) atCrossing |= std::abs(z - crossing) < 6;
      if (atCrossing) continue;
      road.Add(props::Tree(side < 0 ? kBlush : kLeaf), {side * (kRoadWidth / 2 + 2.5f), 0, z}, {}, 1.3f);
      road.Add(props::LampPost(), {side * (kRoadWidth / 2 + 0.9f), 0, z + 6});
    }
  }
  return road;
}

Shape TrafficLightPost() {
  Shape post = Cylinder({0, 0, 0}, {0, 3.9f, 0}, 0.08f, 8).Paint(kIron);
  post.Add(Cylinder({0, 3.8f, 0}, {kTrafficLampX, 3.8f, 0}, 0.06f, 8).Paint(kIron));
  post.Add(RoundedBox({kTrafficLampX, 3.3f, 0}, {0.42f, 0.95f, 0.3f}, 0.08f).Paint(0x3A3450, 0.4f));
  for (const float y : {3.5f, 3.05f}) {
    // The box's face is at z -0.15, so the dark sockets sit 0.01 in front of it.
    post.Add(Disc({0, 0, 0}, 0.15f, 14).Turn({-90, 0, 0}).Move({kTrafficLampX, y, -0.16f}).Paint(0x6A6090));
  }
  return post;
}

Shape TrafficLamp(Color color) { return Ball({0, 0, 0}, 0.14f, 10).Paint(color).Glow(1); }

}  // namespace vow
