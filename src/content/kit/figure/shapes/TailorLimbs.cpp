/*
 * Makes the arms, hands, legs and feet that complete what Tailor starts on the trunk. A limb is
 * modelled once, hanging from the origin as a right limb, by sweeping a profile of radius and
 * height round the vertical axis. AddArms and AddLegs then bind a copy for each side, mirror it
 * and move it to its joint in the rest pose. Hands are built for each side because their finger
 * bones differ, while one foot is copied to both ankles. The results join the trunk's pieces in
 * shape_.
 */
#include "content/kit/figure/shapes/FigureShapes.h"
#include "content/kit/figure/shapes/Tailor.h"
#include "content/kit/modelling/Modelling.h"

namespace vow {
namespace {

// Heights along a limb are negative, as it hangs down from its top joint.
constexpr float kWrist = -Rig::kUpperArm - Rig::kForearm;
constexpr int kLimbSides = 12;

float GlowOf(Cloth cloth) { return cloth == kSkin || cloth == kPlain ? 0.3f : 0.14f; }

/// Hangs from the origin. One span of `profile` is one ring of triangles, so that a joint can be given more of them.
Shape Limb(const std::vector<Vec2>& profile, Cloth cloth) {
  const int rings = int(profile.size()) - 1;
  return Surface(Segments(kLimbSides), Segments(rings, 3),
                 [&](float u, float v) {
                   const Vec2 at = Spline(profile, v);
                   // The spline can swing below zero next to a point of radius 0, which would turn
                   // the ring inside out.
                   return Around(u, std::max(at.x, 0.f), at.y);
                 })
      .Slot(cloth)
      .Gloss(0.1f)
      .Glow(GlowOf(cloth))
      .Each([](Vertex& vertex) {
        vertex.uv = {vertex.uv.x * 0.4f, vertex.position.y * 1.4f};
      });
}

Shape WholeArm(float radius, float wrist, Cloth cloth) {
  // A bare arm runs on into the hand, so that skin meets skin without a gap; a sleeve stops at the
  // wrist.
  const float intoHand = cloth == kSkin ? 0.05f : 0;
  // The taper follows the square of the distance, so halfway down only a quarter of the change has
  // happened.
  const auto at = [&](float y) { return Vec2(Lerp(radius, wrist, y * y / (kWrist * kWrist)), y); };
  // Points run from the wrist up and lie closest around the elbow, where the arm bends. The last
  // three close the shoulder with a dome.
  return Limb({{0, -0.36f - intoHand},
               at(-0.365f - intoHand / 2),
               at(-0.33f),
               at(-0.26f),
               at(-0.22f),
               at(-0.19f),
               at(-0.16f),
               at(-0.11f),
               at(0),
               Vec2(0.86, 0.44) * radius,
               Vec2(0.5, 0.73) * radius,
               {0, radius * 0.82f}},
              cloth);
}

Shape Finger(Vec3 base, Vec3 tip, float radius) {
  const float length = glm::distance(base, tip);
  const std::vector<Vec2> profile{{radius, 0},
                                  {radius * 1.04f, length * 0.25f},
                                  {radius, length * 0.6f},
                                  {radius * 0.94f, length - radius * 0.8f},
                                  {radius * 0.6f, length - radius * 0.2f},
                                  {0, length}};
  return Surface(Segments(6), Segments(5, 2),
                 [&](float u, float v) {
                   const Vec2 at = Spline(profile, v);
                   return Around(u, std::max(at.x, 0.f), at.y);
                 })
      .Aim(tip - base)
      .Move(base);
}

/// Of size 1, as a right hand, but bound to the bones of `side`.
Shape Hand(Side side) {
  const int wrist = int(OnSide(Joint::HandL, side));
  // Expects a finger already in its place on the hand, since the bones are chosen by height.
  const auto bend = [&](Shape finger, bone::Digit digit) {
    const int knuckle = bone::Of(digit, side);
    return finger.Each([&](Vertex& vertex) {
      const float y = vertex.position.y;
      const bool outer = y < hand::kKnuckle - 0.012f;
      vertex.joints = {std::uint8_t(outer ? knuckle + 1 : wrist), std::uint8_t(knuckle)};
      // Both formulas give the whole weight to the knuckle's bone where they meet, 0.012 below the
      // knuckle. That holds while the two finger joints are at least 0.024 apart.
      vertex.jointBlend = outer ? SmoothStep(hand::kMiddle - 0.012f, hand::kMiddle + 0.012f, y)
                                : SmoothStep(hand::kKnuckle + 0.012f, hand::kKnuckle - 0.012f, y);
    });
  };
  Shape shape = Ball({0, -0.032, 0}, {0.024, 0.044, 0.04}, 12).Bind(wrist);
  if (IsCoarse()) {
    // One finger widened 1.9 times stands for all four, so a coarse hand has no index finger of
    // its own to point with.
    shape.Add(bend(Finger({0, -0.04, 0}, {0, hand::kTip, 0}, 0.019f).Scale({1, 1, 1.9}), bone::kFingers));
  } else {
    for (float finger = 0; finger < 4; ++finger) {
      // The tip is at a negative height, so adding `shorter` pulls it up. Finger 1 comes out
      // longest, at 0.0014, and finger 3 shortest, at 0.0126.
      const float z = (1.5f - finger) * 0.018f, shorter = std::abs(finger - 1.2f) * 0.007f;
      shape.Add(bend(Finger({0, -0.046, z * 0.9f}, {0, hand::kTip + shorter, z * 1.4f}, 0.0125f),
                     finger == 0 ? bone::kIndex : bone::kFingers));
    }
  }
  return shape.Add(
      Finger(hand::kThumbBase - hand::kThumbSpan * 0.15f, hand::kThumbBase + hand::kThumbSpan * 1.1f, 0.0145f)
          .Bind(bone::Of(bone::kThumb, side)));
}

/// From the ankle.
Shape Foot(Shoe shoe, float width) {
  Shape foot = Ball({0, -0.036, 0.034}, {width, 0.056, 0.1}, 14);
  foot.Each([](Vertex& vertex) {
    Vec3& point = vertex.position;
    // Raises the heel by up to 0.012, then cuts everything off at the ground for a flat sole.
    point.y = std::max(point.y + 0.012f * SmoothStep(0.06f, -0.04f, point.z), -Rig::kAnkleHeight);
  });
  switch (shoe) {
    case Shoe::Leather:
      return foot.Paint(kSoot, 0.7f);
    case Shoe::Trainer:
      return foot.Slot(kAccent).Gloss(0.2f).Add(Ball({0, -0.054, 0.038}, {width * 1.08f, 0.02, 0.107}, 10).Glow(0.3f));
    case Shoe::Slipper:
      return foot.Slot(kAccent).Gloss(0.7f);
    case Shoe::Boot:
      return foot.Slot(kTrim).Gloss(0.6f);
    default:
      return foot.Slot(kSkin).Glow(0.3f);
  }
}

}  // namespace

// The square root makes the limb's cross-section, not its radius, grow in step with girth: four
// times the girth doubles the radius.
float Tailor::ArmRadius() const { return (rig_.feminine ? 0.038f : 0.051f) * std::sqrt(rig_.girth); }
float Tailor::LegRadius() const { return (rig_.feminine ? 0.056f : 0.072f) * std::sqrt(rig_.girth); }

void Tailor::AddArms(const Shape& rightArm) {
  for (Side side : {Side::Left, Side::Right}) {
    const Joint top = OnSide(Joint::ArmL, side);
    Shape arm = rightArm;
    // Binding comes before the move because its heights are measured from the shoulder. It blends
    // over 0.05 either side of the elbow, and relies on the lower arm's joint following the upper
    // arm's in Joint.
    arm.Bind(int(top), kUp * (0.05f - Rig::kUpperArm), int(top) + 1, kUp * (-0.05f - Rig::kUpperArm));
    shape_.Add(arm.Scale({SignOf(side), 1, 1}).Move(rig_.Rest(top)));
  }
}

void Tailor::AddLegs(const Shape& rightLeg) {
  for (Side side : {Side::Left, Side::Right}) {
    const Joint top = OnSide(Joint::LegL, side);
    Shape leg = rightLeg;
    leg.Bind(int(top), kUp * (0.05f - Rig::kThigh), int(top) + 1, kUp * (-0.05f - Rig::kThigh));
    // Darkens the top of the thigh, down to 0.65, where the legs meet the trunk.
    leg.Each([](Vertex& vertex) { vertex.occlusion = 1 - 0.35f * SmoothStep(-0.16f, -0.03f, vertex.position.y); });
    shape_.Add(leg.Scale({SignOf(side), 1, 1}).Move(rig_.Rest(top)));
  }
}

Tailor& Tailor::Arms(Sleeve sleeve, Cloth cuff, Cloth gloves, Cloth cloth) {
  const float radius = ArmRadius(), size = hand::SizeFor(rig_);
  const auto hoop = [&](float around, float y) {
    return IsCoarse() ? Shape{} : Torus(around, 0.012f, kLimbSides, 5).Slot(cuff).Glow(0.3f).Move(kUp * y);
  };
  Shape arm;
  if (sleeve == Sleeve::Long) {
    arm = WholeArm(radius, radius * 0.8f, cloth).Add(hoop(radius * 0.66f, -0.364f));
  } else if (sleeve == Sleeve::Bell) {
    arm = WholeArm(radius, radius * 1.55f, cloth).Add(hoop(radius * 1.5f, -0.358f));
  } else {
    // The other sleeves leave a bare arm to be covered from above. Its wrist scales with the hand
    // so that the two fit.
    arm = WholeArm(radius * 0.94f, 0.0225f * size, kSkin);
  }
  if (sleeve == Sleeve::Short) {
    const float loose = radius * 1.14f;
    // The first point lies inside the arm, so the sleeve's hem turns in and closes against the
    // skin.
    arm.Add(Limb({{loose * 0.7f, -0.11},
                  {loose * 1.05f, -0.115},
                  {loose * 1.04f, -0.08},
                  {loose, 0},
                  Vec2(0.86, 0.48) * loose,
                  Vec2(0.5, 0.82) * loose,
                  {0, loose * 0.94f}},
                 cloth));
  } else if (sleeve == Sleeve::Puff || sleeve == Sleeve::OffShoulder) {
    const float y = sleeve == Sleeve::Puff ? -0.012f : -0.055f, puff = radius * 1.5f;
    arm.Add(Ball(kUp * y, {puff, 0.056, puff}, kLimbSides).Slot(cloth).Glow(0.25f)).Add(hoop(radius, y - 0.046f));
  }
  AddArms(arm);
  for (Side side : {Side::Left, Side::Right}) {
    shape_.Add(Hand(side)
                   .Slot(gloves)
                   .Glow(0.32f)
                   .Scale(Vec3(SignOf(side), 1, 1) * size)
                   .Move(rig_.Rest(OnSide(Joint::HandL, side))));
  }
  return *this;
}

Tailor& Tailor::Legs(Cloth cloth, Shoe shoe, float hem, float top) {
  const float radius = LegRadius(), hip = rig_.Rest(Joint::LegR).y;
  // Narrow ankles suit bare shins and a feminine rig; otherwise full-length cloth stays wider, at
  // 0.78 of the thigh.
  const float ankle = rig_.feminine || cloth == kSkin || hem > 0 ? 0.6f : 0.78f;
  const auto at = [&](float y, float room = 0) { return Vec2(radius * Lerp(1.f, ankle, -y / 0.5f) + room, y); };
  std::vector<Vec2> profile;
  for (float y : {-0.51f, -0.43f, -0.34f, -0.29f, -0.25f, -0.21f, -0.16f, -0.07f, 0.01f}) {
    // Points above `top` are dropped. At least the lowest must remain, as the next step reads the
    // last one kept.
    if (hip + y < top) profile.push_back(at(y));
  }
  // Closes the leg on its axis, 0.8 of a radius above wherever it was cut.
  profile.push_back(profile.back() * Vec2(0, 1) + Vec2(0, radius * 0.8f));
  Shape leg = Limb(profile, hem > 0 ? kSkin : cloth);
  if (hem > 0) {
    // The hem's height is turned into one measured from the hip. The cloth starts without any
    // room, a little inside its own hem, and then lies loosely over a leg of skin.
    const float end = hem - hip;
    leg.Add(Limb(
        {at(end + 0.01f), at(end, 0.016f), at(end * 0.8f, 0.015f), at(end / 2, 0.012f), at(0, 0.006f), {0, radius}},
        cloth));
  }
  if (shoe == Shoe::Boot) {
    // The final point drops back below the rim, which turns the top of the boot inwards.
    leg.Add(Limb({at(-0.51f, 0.006f), at(-0.42f, 0.009f), at(-0.35f, 0.017f), at(-0.34f, 0.012f), at(-0.345f)}, kTrim)
                .Gloss(0.6f));
  }
  AddLegs(leg);
  const Shape foot = Foot(shoe, radius * 0.86f).Scale(rig_.feminine ? Vec3(1, 1, 0.85) : Vec3(1));
  for (Side side : {Side::Left, Side::Right}) {
    const Joint joint = OnSide(Joint::FootL, side);
    shape_.Add(Shape(foot).Bind(int(joint)).Move(rig_.Rest(joint)));
  }
  return *this;
}

Tailor& Tailor::LimbStripes(Cloth cloth) {
  if (IsCoarse()) return *this;
  const auto stripes = [&](std::initializer_list<Vec2> middles) {
    Shape all;
    for (const Vec2& middle : middles) {
      // Each stripe sits 0.003 outside the limb. The radii passed below shrink along with its
      // taper, so a change to the profiles has to be carried over to them.
      all.Add(Surface(kLimbSides, 1,
                      [&](float u, float v) { return Around(u, middle.x + 0.003f, middle.y + (v - 0.5f) * 0.045f); }));
    }
    return all.Slot(cloth);
  };
  const float arm = ArmRadius(), leg = LegRadius();
  AddArms(stripes({{arm, -0.035}, {arm, -0.125}, {arm * 0.94f, -0.24}, {arm * 0.88f, -0.32}}));
  AddLegs(stripes({{leg * 0.98f, -0.08}, {leg * 0.94f, -0.18}, {leg * 0.88f, -0.32}, {leg * 0.84f, -0.42}}));
  return *this;
}

}  // namespace vow
