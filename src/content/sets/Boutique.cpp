/*
 * Builds the shop's room, with a lit alcove at the back and a round dais in the middle. The room,
 * alcove and furnishings share one root and are placed by the same two constants. The object
 * returned is an empty one at the dais's top, so whatever is put at its origin stands on the dais.
 */
#include "content/sets/Boutique.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"
#include "content/sets/Room.h"
#include "engine/render/Lighting.h"

namespace vow {

using namespace palette;

namespace {

constexpr float kBackZ = 1.8f;
constexpr float kDaisHeight = 0.14f;

/// An arch with a ring of lamps, between curtains.
Shape Alcove() {
  constexpr Color kDrapes = 0xFF8FB5;
  const Outline arch = ArchOutline(1.7f, 2.15f, 14);
  Shape alcove = Fill(arch).Gradient({}, 0xFFD0E4, kUp * 2.15f, 0x9CE4F4).Glow(1);
  alcove.Add(Rim(arch, 0.06f).Paint(kGold, 1).Glow(0.5f));
  for (const Vec2& corner : arch) alcove.Add(Ball({corner, -0.06f}, 0.05f, 8).Paint(0xFFFBE0).Glow(1));
  alcove.Add(props::Curtain(4.2f, kDrapes).Scale({-1, 1, 1}).Move({1.6f, 0, -0.05f}).Mirror());
  // Stands 0.02 in front of the back wall, so that the two surfaces do not flicker through each
  // other.
  return alcove.Move({0, 0, kBackZ - 0.02f});
}

Shape Furnishings() {
  Shape things = Cylinder({}, kUp * kDaisHeight, 0.68f, 32).Paint(kCream).Glow(0.3f);
  // The two rings lie at heights 0.02 and 0.14, round the foot and the upper edge of the dais.
  things.Add(Torus(0.68f, 0.025f, 32, 6).Repeat(2, kUp * (kDaisHeight - 0.02f)).Paint(kGold, 1), kUp * 0.02f);
  things.Add(Disc(kUp * 0.004f, 1.02f, 32).Paint(kRose));
  things.Add(props::FlowerUrn(), {-1.05f, 0, 1.1f});
  things.Add(props::GiftBox(kSky, kWhite), {1.05f, 0, 1.1f}, {0, 20, 0}, 1.5f);
  return things.Add(props::GiftBox(kGold, kRose), {1, 0, 0.55f}, {0, -15, 0});
}

}  // namespace

Object& BuildBoutique(Object& parent) {
  Object& root = parent.AddChild("boutique");
  root.Add<Lighting>();
  AddRoom(root, "boutique room",
          {.size = {6, 5, 8},
           .paper = {0xC9A8FF, 0x8F6BE8},
           .floor = 0xA8E8E0,
           .floorPattern = 0x84D4D0,
           .tile = Vec2(0.5f)})
      .SetLocalPosition({0, 0, kBackZ - 4});
  AddScenery(root, "boutique alcove", Alcove);
  AddScenery(root, "boutique furnishings", Furnishings);
  return root.AddChild("dais", kUp * kDaisHeight);
}

}  // namespace vow
