/*
 * Maps a share of time to a share of the way. Sine, quad, cubic and back are written as slow
 * starts, which `Out` and `InOut` mirror into the other forms. `Eased` picks the curve and fixes
 * both ends.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace vow {
namespace {

template <class In>
float Out(float t, In in) {
  return 1 - in(1 - t);
}

// Two half-size copies meet at 0.5: with quad, 0.25 gives 0.125 and 0.75 gives 0.875.
template <class In>
float InOut(float t, In in) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

/// A fall and three bounces, each half as long as the one before.
float Bounce(float t) {
  const float x = t * 2.75f;
  if (x < 1) return x * x;
  const float half = x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
  // Measured from the middle of the bounce, at x = 1.5, 2.25 or 2.625, where the curve dips
  // lowest.
  const float fromTop = x - (3 - 3 * half);
  return 1 - half * half + fromTop * fromTop;
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
  // The formulas can miss the ends: elastic alone would give about 1.0005 at 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
  const auto quad = [](float x) { return x * x; };
  const auto cubic = [](float x) { return x * x * x; };
  const auto back = [overshoot](float x) { return x * x * ((overshoot + 1) * x - overshoot); };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return sine(t);
    case Ease::OutSine:
      return Out(t, sine);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad:
      return quad(t);
    case Ease::OutQuad:
      return Out(t, quad);
    case Ease::InOutQuad:
      return InOut(t, quad);
    case Ease::InCubic:
      return cubic(t);
    case Ease::OutCubic:
      return Out(t, cubic);
    case Ease::InOutCubic:
      return InOut(t, cubic);
    case Ease::InBack:
      return back(t);
    case Ease::OutBack:
      return Out(t, back);
    case Ease::InOutBack:
      return InOut(t, back);
    case Ease::OutElastic:
      return 1 - std::exp2(-10 * t) * std::cos(t * kTau / 0.3f);
    case Ease::OutBounce:
      return Bounce(t);
  }
  return t;
}

}  // namespace vow
