#include "content/kit/gestures/Stride.h"

namespace vow {
namespace {

/// How far a foot can travel on the ground. A faster figure spends longer in the air instead.
constexpr float kLongestStep = 0.42f;
constexpr float kWalkingShare = 0.56f;

}  // namespace

void Stride::Advance(float distance, float seconds, float pace) {
  speed_ = distance / seconds;
  const float cyclesPerSecond = std::min(1.15f + 0.55f * speed_, 2.9f) * std::clamp(pace, 0.5f, 1.5f);
  const float cycle = speed_ / cyclesPerSecond;
  const float step = std::min(cycle * kWalkingShare, kLongestStep);
  grounded_ = cycle > 0 ? step / cycle : kWalkingShare;
  const float turn = cyclesPerSecond * seconds;
  phase_ = glm::fract(phase_ + turn);

  for (int side = 0; side < 2; ++side) {
    Leg& leg = legs_[side];
    const float phase = glm::fract(phase_ + 0.5f * float(side));
    // A foot that is up stays up until it lands, even if the figure slows meanwhile.
    if (phase < turn) leg.swung = 0;
    if (leg.swung == 0 && phase < grounded_) {
      leg.ahead = std::max(leg.ahead - distance, -0.7f * kLongestStep);
      continue;
    }
    const float before = SmoothStep(0, 1, leg.swung);
    leg.swung += (1 - leg.swung) * turn / (1 - phase + turn);
    leg.ahead = Lerp(leg.ahead, step / 2, (SmoothStep(0, 1, leg.swung) - before) / std::max(1 - before, 1e-4f));
  }
}

void Stride::AddTo(Pose& pose, float weight, float kick) const {
  const float vigour = SmoothStep(0, 0.7f, speed_) * weight;
  const float haste = SmoothStep(1.4f, 3.2f, speed_) * weight;
  const float lead = (legs_[1].ahead - legs_[0].ahead) * weight;
  for (int side = 0; side < 2; ++side) {
    const Leg& leg = legs_[side];
    const float lift = std::sin(leg.swung * kPi) * kick;
    pose.feet[side].offset += Vec3(0, lift * (0.06f * vigour + 0.09f * haste), leg.ahead * weight);
    pose.feet[side].pitch += lift * (1 - 1.3f * leg.swung) * 55 * vigour;
    const float swing = side == 0 ? lead : -lead;
    pose.arms[side].wrist += Vec3(0, std::max(swing, 0.f) * 0.18f, swing * 0.42f);
  }
  // A walker is highest over the standing foot, a runner between steps.
  const float overFoot = std::cos((phase_ - grounded_ / 2) * 2 * kTau);
  const float sway = std::cos((phase_ - grounded_ / 2) * kTau) * vigour;
  pose.hipsOffset += Vec3(-0.012f * sway, (0.017f * vigour - 0.04f * haste) * overFoot - 0.016f * vigour, 0);
  pose.hips += Vec3(4 * haste, -lead * 16, 0);
  pose.chest += Vec3(2 * vigour, lead * 32, 2 * sway);
  pose.head += Vec3(-4 * haste, -lead * 14, -1.5f * sway);
}

}  // namespace vow
