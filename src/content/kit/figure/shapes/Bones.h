#pragma once

#include "content/kit/figure/Rig.h"

namespace vow {

/// The skeleton's joints after those of the rig. `Body` moves them.
namespace bone {
inline constexpr int kLap = kJointCount;  ///< Between the thighs: carries a skirt down to the knees.
inline constexpr int kHem = kLap + 1;     ///< Between the shins: carries the rest of it.
inline constexpr int kFirstDigit = kHem + 1;

/// The index finger bends alone and the other three together.
enum Digit { kIndex, kIndexTip, kFingers, kFingerTips, kThumb, kDigitCount };

constexpr int Of(Digit digit, Side side) { return kFirstDigit + int(side) * kDigitCount + digit; }
inline constexpr int kCount = kFirstDigit + 2 * kDigitCount;
}  // namespace bone

/// A right hand of size 1, from the wrist.
namespace hand {
inline constexpr float kKnuckle = -0.06f, kMiddle = -0.086f, kTip = -0.112f;
inline constexpr Vec3 kThumbBase{-0.006f, -0.026f, 0.022f};
inline constexpr Vec3 kThumbSpan{-0.012f, -0.028f, 0.036f};

constexpr float SizeFor(const Rig& rig) { return rig.feminine ? 1.05f : 1.25f; }
}  // namespace hand

/// The material slots of outfits and accessories.
enum Cloth { kPlain, kFabric, kTrim, kAccent, kLegs, kSkin, kClothCount };

}  // namespace vow
