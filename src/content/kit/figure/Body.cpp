/*
 * Grows a figure's joints and moves the parts that no pose sets directly. Grow must run first,
 * since the other methods use the objects it makes. After that OnLateUpdate moves the curl numbers
 * towards the wanted hand shape, and Follow applies them to the digits, drapes the skirt from the
 * leg joints and straightens the upright objects.
 */
#include "content/kit/figure/Body.h"

#include "engine/render/Skeleton.h"

namespace vow {
namespace {

constexpr Vec3 kCurls[] = {{0.08f, 0.14f, 0.3f}, {1, 1, 1}, {0, 1, 1}, {1, 1, 0}};  // By HandShape.
// From open to fist the index finger goes from 0.08 to 1, which takes 0.92 / 0.16, so 6 frames.
constexpr float kCurlStep = 0.16f;                                                  // In a frame.

/// Degrees by which a limb of that rotation has swung forward from hanging.
float Swing(Quat rotation) {
  const Vec3 along = rotation * -kUp;
  return glm::degrees(std::atan2(along.z, -along.y));
}

}  // namespace

void Body::Grow() {
  Object& frame = GetObject();
  auto& skeleton = frame.Add<Skeleton>();
  const auto grow = [&](Object& parent, std::string_view name, Vec3 rest, Vec3 parentRest) -> Object& {
    Object& joint = parent.AddChild(std::string(name), rest - parentRest);
    skeleton.AddJoint(joint, glm::translate(Mat4(1), rest));
    return joint;
  };
  // A parent is looked up in `joints`, so it must come before its children in the Joint
  // enumeration.
  for (int index = 0; index < kJointCount; ++index) {
    const auto joint = Joint(index);
    Object& parent = joint == Joint::Hips ? frame : At(ParentOf(joint));
    joints[index] = grow(parent, NameOf(joint), rig.Rest(joint), rig.Rest(joint) - rig.Offset(joint));
  }
  const Vec3 hips = rig.Rest(Joint::Hips);
  lap_ = grow(At(Joint::Hips), "Lap", hips, hips);
  // The hem is a child of the hips and not of the lap, so DrapeSkirt has to place it at the lap's
  // end itself.
  hem_ = grow(At(Joint::Hips), "Hem", hips - kUp * Rig::kThigh, hips);
  for (Side side : {Side::Left, Side::Right}) {
    auto& digits = hands_[int(side)].digits;
    Object& palm = At(OnSide(Joint::HandL, side));
    const Vec3 wrist = rig.Rest(OnSide(Joint::HandL, side)), size = Vec3(SignOf(side), 1, 1) * hand::SizeFor(rig);
    const Vec3 knuckle = wrist + kUp * hand::kKnuckle * size, middle = wrist + kUp * hand::kMiddle * size;
    for (int digit : {bone::kIndex, bone::kFingers}) {
      digits[digit] = grow(palm, "Knuckle", knuckle, wrist);
      digits[digit + 1] = grow(*digits[digit], "Fingertip", middle, knuckle);
    }
    digits[bone::kThumb] = grow(palm, "Thumb", wrist + hand::kThumbBase * size, wrist);
  }
  frame.SetLocalScale(rig.scale);
}

void Body::Follow() {
  CurlFingers(Side::Left);
  CurlFingers(Side::Right);
  DrapeSkirt();
  for (const Ref<Object>& object : upright) {
    if (object) object->SetRotation(GetObject().Rotation());
  }
}

// The grip overrides the shape but does not replace it: once the held thing is hidden, the shape
// from SetHand returns.
Vec3 Body::WantedCurl(Side side) const {
  const Ref<Object>& held = gripped[int(side)];
  return kCurls[int(held && held->IsShown() ? HandShape::Fist : hands_[int(side)].shape)];
}

void Body::OnLateUpdate() {
  for (Side side : {Side::Left, Side::Right}) {
    Vec3& curl = hands_[int(side)].curl;
    curl = glm::clamp(WantedCurl(side), curl - kCurlStep, curl + kCurlStep);
  }
}

void Body::CurlFingers(Side side) {
  Hand& hand = hands_[int(side)];
  // Without live updates nothing would step the curl, so it takes its final value at once.
  if (!IsLive()) hand.curl = WantedCurl(side);

  const float inward = -SignOf(side);
  for (int digit = 0; digit < bone::kThumb; ++digit) {
    // Digits come in pairs, knuckle then fingertip, so digit / 2 picks the index finger's curl or
    // that of the other three. The fingertip hangs from the knuckle and the angles add up: 2 * 92
    // = 184 degrees when closed.
    hand.digits[digit]->SetLocalEuler({0, 0, inward * 92 * hand.curl[digit / 2]});
  }
  const Vec3 mirror(SignOf(side), 1, 1), raised(0, 0.1, 1), tucked(-0.8, -0.62, 0.1);
  hand.digits[bone::kThumb]->SetLocalRotation(
      Quat(glm::normalize(hand::kThumbSpan * mirror), glm::normalize(Lerp(raised, tucked, hand.curl.z) * mirror)));
}

void Body::DrapeSkirt() {
  const Quat left = At(Joint::LegL).LocalRotation(), right = At(Joint::LegR).LocalRotation();
  const float leftSwing = Swing(left), rightSwing = Swing(right);
  // Legs at 30 and -30 degrees give a stride of 60 and an opening of 1.2. Strides past 80 open it
  // no further.
  const float stride = leftSwing - rightSwing;
  // Seated, the skirt lies flat along the thighs and falls from the knees. Otherwise it sways, and opens to the stride.
  const float seated = SmoothStep(25, 75, std::min(leftSwing, rightSwing));
  const float lapSwing = (leftSwing + rightSwing) / 2 * Lerp(0.6f, 1.f, seated);
  // The knee's rotation is relative to the thigh, so both are combined to get the shin's swing as
  // seen from the hips, which is the hem's own frame.
  const float shins =
      (Swing(left * At(Joint::KneeL).LocalRotation()) + Swing(right * At(Joint::KneeR).LocalRotation())) / 2;
  const float opening = 1 + std::min(std::abs(stride), 80.f) / 300;
  const Quat lapTurn = FromEuler({-lapSwing, stride * 0.12f, 0});
  lap_->SetLocalRotation(lapTurn);
  lap_->SetLocalScale({Lerp(1.f, 0.88f, seated), 1, Lerp(opening, 0.46f, seated)});
  // Keeps the hem attached to the turned lap, one thigh's length from the hips.
  hem_->SetLocalPosition(lapTurn * -kUp * Rig::kThigh);
  hem_->SetLocalEuler({-Lerp(lapSwing * 0.3f, shins, seated), stride * 0.16f, 0});
  hem_->SetLocalScale({Lerp(1.f, 0.82f, seated), 1, Lerp(opening, 0.55f, seated)});
}

}  // namespace vow
