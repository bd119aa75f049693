/*
 * Models the little car from rounded primitives and sets it up as scene objects, in two forms that
 * share AddCarModel: the wedding car, with hidden decorations and crash clips, and the plain
 * traffic car. Each has a root, which others place and move, and a model below it, which the clips
 * animate, so the two movements add up and do not fight. Painted parts are kept apart from the
 * trim, so a new colour touches only the body and cabin.
 */
#include "content/sets/road/WeddingCar.h"

#include "content/kit/modelling/Modelling.h"
#include "content/kit/painting/Palette.h"
#include "content/props/Keepsakes.h"
#include "content/props/Plants.h"
#include "engine/animation/Animator.h"

namespace vow {
namespace {

using namespace palette;

constexpr float kLength = 3.6f, kWidth = 1.7f;
constexpr Color kGlass = 0x8FC4FF, kTyre = 0x3A3450, kChrome = 0xE8ECFF;
// The place of the paint in the materials list that AddCarModel sets. The wheel arches write it as
// a plain 1, so a change here must be made there too.
constexpr int kPaintSlot = 1;

Shape LowerBody() {
  Shape body = RoundedBox({0, 0.62f, 0}, {kWidth, 0.6f, kLength}, 0.26f).Paint(kWhite, 0.5f).Slot(kPaintSlot);
  // Round arches over the wheels.
  body.Add(Ball({0, 0.72f, 0}, {kWidth / 2 + 0.02f, 0.3f, 0.5f}, 14).Move({0, 0, 1.15f}).Paint(kWhite, 0.5f).Slot(1));
  body.Add(Ball({0, 0.72f, 0}, {kWidth / 2 + 0.02f, 0.3f, 0.5f}, 14).Move({0, 0, -1.15f}).Paint(kWhite, 0.5f).Slot(1));
  return body;
}

Shape Cabin() {
  // Its underside is at 0.81 and the lower body's top at 0.92, so the two overlap and leave no
  // gap.
  return RoundedBox({0, 1.12f, -0.25f}, {kWidth - 0.2f, 0.62f, 1.8f}, 0.28f).Paint(kWhite, 0.5f).Slot(kPaintSlot);
}

/// Glass, wheels, lamps and bumpers: all that does not take the paint.
Shape Trim() {
  // Windows a hair proud of the cabin's sides.
  Shape trim = RoundedBox({0, 1.18f, -0.25f}, {kWidth - 0.19f, 0.32f, 1.4f}, 0.12f).Paint(kGlass, 1).Glow(0.3f);
  // The cabin ends at z 0.65 and -1.15, so these panes, the windscreen and the rear window, sit
  // just outside it.
  for (const float z : {0.66f, -1.16f}) {
    trim.Add(RoundedBox({0, 1.18f, z}, {kWidth - 0.55f, 0.32f, 0.06f}, 0.05f).Paint(kGlass, 1).Glow(0.3f));
  }
  for (const float z : {1.15f, -1.15f}) {
    // The axle is as high as the tyre's radius, 0.34, so the tyre just touches the ground.
    trim.Add(Cylinder({-0.05f, 0.34f, z}, {0.05f, 0.34f, z}, 0.34f, 16).Move({kWidth / 2 - 0.1f, 0, 0}).Paint(kTyre));
    trim.Add(Cylinder({0, 0.34f, z}, {0.03f, 0.34f, z}, 0.18f, 12).Move({kWidth / 2 - 0.02f, 0, 0}).Paint(kChrome, 1));
  }
  // The wheels above are made for the +x side alone, and this gives the other side its own. The
  // lamps and bumpers come after it because they already cover both sides.
  trim.Mirror();
  trim.Add(Ball({0.55f, 0.7f, kLength / 2 - 0.02f}, 0.12f, 10).Paint(0xFFF6C8).Glow(1))
      .Add(Ball({-0.55f, 0.7f, kLength / 2 - 0.02f}, 0.12f, 10).Paint(0xFFF6C8).Glow(1))
      .Add(Ball({0.6f, 0.72f, -kLength / 2 + 0.02f}, 0.09f, 8).Paint(0xFF5A7A).Glow(0.8f))
      .Add(Ball({-0.6f, 0.72f, -kLength / 2 + 0.02f}, 0.09f, 8).Paint(0xFF5A7A).Glow(0.8f))
      .Add(RoundedBox({0, 0.4f, kLength / 2 + 0.02f}, {kWidth - 0.1f, 0.14f, 0.12f}, 0.06f).Paint(kChrome, 1))
      .Add(RoundedBox({0, 0.4f, -kLength / 2 - 0.02f}, {kWidth - 0.1f, 0.14f, 0.12f}, 0.06f).Paint(kChrome, 1));
  return trim;
}

/// Each decoration is one of a pair, and `side` is -1 or 1.
Shape OneRose(float side) { return props::Rose().Scale(0.09f).Move({side * 0.55f, 0.95f, 1.55f}); }
Shape Posy(float side) { return props::Posy(0.2f, 7).Move({side * 0.5f, 0.92f, 1.3f}); }
Shape GarlandAlong(float side) {
  // Three long, with two full waves of 0.05 up and down.
  const auto path = [](float t) { return Vec3{-1.5f + 3 * t, 0.05f * std::sin(t * kTau * 2), 0}; };
  // The path runs along x, so it is turned to follow the car's side. Turning opposite ways on the
  // two sides keeps the same face outwards.
  return props::Garland(path, 11, 0.09f).Turn({0, -side * 90, 0}).Move({side * (kWidth / 2 + 0.03f), 0.8f, 0});
}
Shape TinCans(float side) {
  Shape cans;
  for (int can = 0; can < 2; ++can) {
    // The second can hangs further out and further back, at z -2.85 against -2.5, so the cans do
    // not touch.
    const Vec3 at{side * (0.35f + 0.3f * float(can)), 0.1f, -kLength / 2 - 0.7f - 0.35f * float(can)};
    cans.Add(Cylinder(at, at + Vec3(0, 0.22f, 0), 0.08f, 10).Paint(0xC8CCE0, 1))
        .Add(Tube({{side * 0.3f, 0.45f, -kLength / 2}, at + Vec3(0, 0.2f, 0)}, 0.006f, 6, 4).Paint(kWhite));
  }
  return cans;
}
Shape HeartSign(float side) { return props::Heart().Scale(0.22f).Move({side * 0.45f, 1.05f, -kLength / 2 - 0.05f}); }
Shape Diamond(float side) {
  return props::Gem().Scale(0.25f).Move({side * 0.45f, 1.1f, -kLength / 2 - 0.1f}).Glow(0.4f);
}

// The left piece comes first and the right second. The recipe holds copies of the shape function
// and side, so it does not depend on the loop's variables.
Objects AddPair(Object& parent, const std::string& key, Shape (*shape)(float)) {
  Objects pair;
  for (const float side : {-1.f, 1.f}) {
    Object& piece = AddModel(parent, key + (side < 0 ? " left" : " right"), [shape, side] { return shape(side); });
    piece.Hide();
    pair.push_back(piece);
  }
  return pair;
}

void AddClips(Animator& animator, Object& model) {
  // A bob of 0.025 up and back; the first and last keys are equal, so the loop has no jump.
  animator.Add("Move").Move(model, {{0, {}}, {0.15f, {0, 0.025f, 0}}, {0.3f, {}}}).Loop();
  // The car hops up and back with its nose tipped, then lands level 0.6 behind where it was. The
  // crash clips end in Stay and not Loop, as a crash happens once.
  animator.Add("Front")
      .Move(model, {{0, {}}, {0.2f, {0, 0.2f, -0.5f}, Ease::OutQuad}, {0.7f, {0, 0, -0.6f}, Ease::OutBounce}})
      .Turn(model, {{0, {}}, {0.2f, {-14, 0, 0}}, {0.7f, {0, 0, 0}, Ease::OutBounce}})
      .Stay();
  animator.Add("Left")
      .Move(model, {{0, {}}, {0.5f, {-0.9f, 0, 0}, Ease::OutQuad}})
      .Turn(model, {{0, {}}, {0.25f, {0, -40, -12}}, {0.6f, {0, -55, 0}, Ease::OutBounce}})
      .Stay();
  // The mirror image of "Left": sideways to 0.9 with a spin to 55 degrees, where that one goes to
  // -0.9 and -55. Keep the two in step.
  animator.Add("Right")
      .Move(model, {{0, {}}, {0.5f, {0.9f, 0, 0}, Ease::OutQuad}})
      .Turn(model, {{0, {}}, {0.25f, {0, 40, 12}}, {0.6f, {0, 55, 0}, Ease::OutBounce}})
      .Stay();
}

Object& AddCarModel(Object& root, Color paint) {
  Object& model = root.AddChild("model");
  // These two must be the model's first children, as AddWeddingCar finds them by index.
  for (const auto& [part, recipe] :
       {std::pair<const char*, Shape (*)()>{"car body", LowerBody}, {"car cabin", Cabin}}) {
    Object& shape = AddModel(model, part, recipe);
    // Entry 0 is a plain material and entry 1 the paint, which the parts marked with kPaintSlot
    // take.
    shape.Get<MeshRenderer>().materials = {Material{}, Material{.color = paint, .gloss = 0.4f}};
  }
  AddModel(model, "car trim", Trim);
  // On the root and not the model, so the shadow stays on the ground when the model hops. It is
  // stretched along z to suit the car's length.
  AddBlobShadow(root, 1.6f).SetLocalScale({1, 1, 2.1f});
  return model;
}

}  // namespace

WeddingCar AddWeddingCar(Object& parent, const std::string& name, Vec3 position, float yaw, Color paint) {
  Object& root = parent.AddChild(name, position, {0, yaw, 0});
  Object& model = AddCarModel(root, paint);
  WeddingCar car{.root = root, .model = model};
  // Children 0 and 1 are the lower body and the cabin, in the order AddCarModel adds them; a child
  // put in before them would send the paint to the wrong part.
  for (int part = 0; part < 2; ++part) car.body[part] = model.Children()[part]->Get<MeshRenderer>();
  car.basicFlower = AddPair(model, "rose", OneRose);
  car.normalFlower = AddPair(model, "posy", Posy);
  car.RVflower = AddPair(model, "garland", GarlandAlong);
  car.teneke = AddPair(model, "tin cans", TinCans);
  car.kalp = AddPair(model, "heart", HeartSign);
  car.diamond = AddPair(model, "diamond", Diamond);
  auto& animator = model.Add<Animator>();
  AddClips(animator, model);
  car.animator = animator;
  return car;
}

// Returns the root, on which AddTraffic puts the collider, body and behaviour. There is no
// Animator, so the crash clips belong to the wedding car alone.
Object& AddTrafficCar(Object& parent, const std::string& name, Vec3 position, float yaw, Color paint) {
  Object& root = parent.AddChild(name, position, {0, yaw, 0});
  AddCarModel(root, paint);
  return root;
}

}  // namespace vow
