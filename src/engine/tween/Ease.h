#pragma once

namespace vow {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

/// Takes the back eases a tenth past their end.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The curve at `t`. Exactly 0 up to 0 and exactly 1 from 1 on; in between it may leave that range.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace vow
