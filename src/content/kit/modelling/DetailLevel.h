#pragma once

#include "engine/render/MeshData.h"

namespace vow {

/// While it lives, the shapes that this thread makes are made at `detail`. `Model` opens one around each recipe.
class DetailScope {
 public:
  explicit DetailScope(Detail detail);
  ~DetailScope();
  DetailScope(const DetailScope&) = delete;
  DetailScope& operator=(const DetailScope&) = delete;

 private:
  Detail outer_;
};

/// For recipes that leave small things out of the coarse level. The primitives thin themselves.
bool IsCoarse();

/// `fine` segments, or half as many at the coarse level, though never thinned below `least`.
int Segments(int fine, int least = 4);

}  // namespace vow
