#pragma once

#include "engine/scene/Object.h"

namespace vow {

/// A table for two on a café terrace in the park, with the heroine's chair on -x and her date's on +x. Both face the
/// table, which stands on the origin; the view is best from -z.
struct Cafe {
  static constexpr Vec3 kHerSeat{-0.68f, 0, 0}, kTheirSeat{0.68f, 0, 0};
  static constexpr float kHerYaw = 90, kTheirYaw = -90;

  Ref<Object> root;
  Ref<Object> candle, lights;  ///< For second dates, in the evening.
};

Cafe BuildCafe(Object& parent);

}  // namespace vow
