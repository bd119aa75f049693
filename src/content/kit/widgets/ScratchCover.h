#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class Image;

/// Where a cover lies on its surface, in the millimetres of the surface's world canvas, which is centred on the object
/// that carries the cover.
struct CoverArea {
  Vec2 size;
  Vec2 centre{};
  /// Cells tagged "Trigger" over the cover, no smaller than half the finger, or the foil could be gone before enough
  /// cells are.
  int columns = 10, rows = 8;
  float fingerRadius = 46;
  float texelSize = 2.5f;  ///< Millimetres.
};

/// A foil over part of any flat surface, rubbed off by scratch stamps. The cells under `cells` let the rules count how
/// much of it the finger has passed over.
class ScratchCover : public Behaviour {
 public:
  CoverArea area;
  Ref<Image> foil;
  Texture silver;     ///< The foil's picture.
  Ref<Object> cells;  ///< The parent of the cells. It starts hidden, so that a touch finds the surface itself.

  /// Rubs the foil off at a point in the world, and on the way there from the last of the same stroke.
  void Rub(Vec3 point, bool newStroke);
  /// Blows away what is left of the foil.
  void Reveal();

 private:
  std::optional<Vec2> last_;  ///< In texels.
};

/// A silver foil with a pattern of pale stars, for `area`.
Bitmap SilverFoil(const CoverArea& area);

/// Lays `foil` over `area` of `face`, the world canvas of `surface` in millimetres, with a grid of cells.
ScratchCover& AddScratchCover(Object& surface, Object& face, const CoverArea& area, Bitmap foil);

/// One stamp of the finger on a surface that has a cover. It goes into the foil's picture and then removes itself, so
/// that no amount of scratching adds to the scene.
Object& AddScratchStamp(Object& surface);

}  // namespace vow
