#pragma once

#include "content/kit/figure/Person.h"
#include "engine/render/Bitmap.h"
#include "engine/render/MeshData.h"

// A face is painted flat, from -1 to 1 across the head, and projected from the front.
namespace vow {

/// What a face's paint depends on, besides its expression.
struct Makeup {
  Features features;
  Color brow;
  bool lashes = false;
  bool wrinkles = false;
  float eyeSize = 1;
};

Makeup MakeupOf(const Person& person);

inline constexpr Rect kCheeksArea{{-0.95f, -1}, {0.95f, 0.6f}};
inline constexpr Rect kEyesArea{{-0.82f, -0.5f}, {0.82f, 0.28f}};
inline constexpr Rect kMouthArea{{-0.36f, -0.84f}, {0.36f, -0.36f}};

/// With the brows, and whatever else lies under the eyes.
Bitmap PaintCheeks(const Makeup& makeup, const Expression& expression, Detail detail);
Bitmap PaintEyes(const Makeup& makeup, const Expression& expression, Detail detail);
Bitmap PaintMouth(const Makeup& makeup, const Expression& expression, Detail detail);

}  // namespace vow
