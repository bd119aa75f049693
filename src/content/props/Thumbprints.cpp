#include "content/props/Thumbprints.h"

namespace vow {
namespace {

constexpr int kRidges = 6;
constexpr float kRidgeStep = 0.075f;  ///< A share of the picture's side.

}  // namespace

Picture Thumbprint(Whorl shape, Color ink) {
  Picture print;
  // The pad of the thumb, a little taller than wide.
  print.coats.push_back({.source = RoundedRect{.radius = 1000},
                         .color = Color(ink).WithAlpha(0.12f),
                         .part = {{0.12f, 0.02f}, {0.88f, 0.98f}}});
  for (int ridge = 0; ridge < kRidges; ++ridge) {
    const float in = kRidgeStep * float(ridge);
    Rect part;
    switch (shape) {
      case Whorl::Rings:  // Round and round a dot.
        part = {{0.14f + in, 0.12f + in}, {0.86f - in, 0.88f - in}};
        break;
      case Whorl::Loop:  // Narrow loops, one inside the other, open to the bottom.
        part = {{0.3f + in * 0.45f, 0.06f + in * 0.2f}, {0.7f - in * 0.45f, 0.94f - in * 1.1f}};
        break;
      case Whorl::Arch:  // Ridges lying across, one over the other.
        part = {{0.16f + in * 0.3f, 0.12f + float(ridge) * 0.13f}, {0.84f - in * 0.3f, 0.2f + float(ridge) * 0.13f}};
        break;
    }
    print.coats.push_back({.source = RoundedRect{.radius = 1000, .border = 5}, .color = ink, .part = part});
  }
  return print;
}

}  // namespace vow
