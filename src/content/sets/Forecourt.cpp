/*
 * Models the outside of the wedding hall: a front with gable, columns and sign, and a garden with
 * a carpet up to the door. Front and Garden are built in the wall's own frame. AddForecourt then
 * turns them half round and sets them just beyond the hall's far end, so that the garden lies
 * outside. It returns an empty object on the sign's face for the caller's lettering.
 */
#include "content/sets/Forecourt.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"
#include "content/sets/OpenAir.h"
#include "content/sets/Room.h"
#include "content/sets/hall/HallParts.h"

// Modelled like a wall: the front is the plane z = 0, and the garden lies towards -z.
namespace vow {
namespace {

// The front is a little wider and higher than the hall, so it covers the hall's edges.
constexpr float kHalfWidth = hall::kHalfWidth + 0.2f;
constexpr float kEaves = hall::kHeight + 0.1f;
constexpr float kRidge = 1.7f;  ///< Above the eaves.
constexpr Vec3 kSign{0, 3.55f, -0.12f};

Shape Gable() {
  Shape gable = Extrude({{-kHalfWidth, 0}, {kHalfWidth, 0}, {0, kRidge}}, 0.2f).Paint(0xFFD3DF).Glow(0.7f);
  // The angle of the gable's edge, to lay the roof along it. Before turning, the slab runs from
  // 0.2 past the ridge to 0.8 beyond the wall, so the mirrored halves overlap at the top.
  const float slope = glm::degrees(std::atan2(kRidge, kHalfWidth));
  Shape roof = RoundedBox({kHalfWidth / 2 + 0.3f, 0, 0}, {kHalfWidth + 1, 0.3f, 1.1f}, 0.12f).Paint(0x9A6BE8, 0.4f);
  gable.Add(roof.Turn({0, 0, -slope}).Move({0, kRidge + 0.1f, 0}).Mirror());
  gable.Add(RoundedBox({0, 0, -0.1f}, {2 * kHalfWidth + 0.3f, 0.24f, 0.5f}, 0.08f).Glow(0.7f));
  gable.Add(props::Heart(), {0, 0.8f, -0.25f}, {}, 0.55f);
  return gable.Add(props::Star(), {0, kRidge + 0.6f, -0.3f}, {}, 0.36f).Move({0, kEaves, 0});
}

Shape Front() {
  Shape front =
      PaperedWall(-kHalfWidth, kHalfWidth, kEaves, {0xFFE6D2, 0xFFB9CE, 1.1f}, hall::kMainDoorway).Glow(0.85f);
  front.Add(Gable());
  front.Add(Rim(ArchOutline(hall::kMainDoorway.x + 0.1f, hall::kMainDoorway.y + 0.12f), 0.09f)
                .Glow(0.7f)
                .Move({0, -0.08f, 0}));
  // A half circle of radius 1.25 from left to right: t = 0 gives x = -1.25 at height 1.55, and t =
  // 0.5 the top at 2.8.
  const auto overDoor = [](float t) {
    return Vec3(-1.25f * std::cos(t * kPi), 1.55f + 1.25f * std::sin(t * kPi), -0.1f);
  };
  front.Add(props::Garland(overDoor, 26, 0.14f).Glow(0.4f));
  // The gold board is larger but thinner than the purple one, so it shows as a border 0.07 wide.
  front.Add(RoundedBox(kSign, {2.9f, 0.74f, 0.12f}, 0.06f).Paint(palette::kGold, 0.8f).Glow(0.7f));
  front.Add(RoundedBox(kSign, {2.76f, 0.6f, 0.16f}, 0.06f).Paint(0x8655E8).Glow(0.8f));

  Shape side =
      SharpLathe({{0.3f, 0}, {0.3f, 0.25f}, {0.19f, 0.35f}, {0.16f, kEaves - 0.35f}, {0.28f, kEaves - 0.1f}}, 14)
          .Glow(0.7f)
          .Move({1.8f, 0, -0.2f});
  side.Add(props::Window(), {2.9f, 1, -0.01f});
  return front.Add(side.Mirror());
}

Shape Garden() {
  // The flat layers lie at separate heights: land at 0.003, tiles at 0.008, carpet at 0.02 and its
  // gold trim at 0.026. At equal heights they would flicker.
  Shape garden = Tiles({5, 12}, {0.5f, 0.5f}, 0xF6DDEB, 0xE6C6E6).Move({0, 0.008f, -5.9f});
  garden.Add(Ground({0, 0.003f, -6}, {16, 12}).Paint(props::View().land));
  garden.Add(Ground({0, 0.02f, -5.8f}, {1.7f, 12}).Paint(0xDE3563));
  Shape side = Ground({0.8f, 0.026f, -5.8f}, {0.06f, 12}).Paint(palette::kGold);
  side.Add(props::FlowerUrn(), {1.35f, 0, -0.8f});
  side.Add(props::Balloons(), {1.9f, 0, -1.8f});
  side.Add(props::Tree(palette::kBlush), {4.6f, 0, -1}, {}, 1.3f);
  for (const float z : {-0.7f, -2.2f, -3.7f}) side.Add(props::Bush(), {2.95f, 0, z});
  return garden.Add(side.Mirror());
}

}  // namespace

Object& AddForecourt(Object& parent) {
  Object& root = parent.AddChild("forecourt", {0, 0, hall::kFarZ + 0.25f}, {0, 180, 0});
  AddScenery(root, "hall front", Front);
  AddScenery(root, "hall garden", Garden);
  AddOpenAir(root, "hall grounds").SetLocalPosition({0, -0.04f, 0});
  // The purple board's face is 0.08 in front of its centre, so 0.1 leaves lettering 0.02 clear of
  // it.
  return root.AddChild("signboard", kSign - Vec3(0, 0, 0.1f));
}

}  // namespace vow
