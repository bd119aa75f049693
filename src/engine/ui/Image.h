#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Picture.h"

namespace vow {

/// The side from which an image fills. Radial starts at the top and goes clockwise.
enum class FillFrom { Left, Right, Bottom, Top, Radial };

/// Shows a picture, tinted by `color`.
class Image : public Graphic {
 public:
  Picture picture = RoundedRect{};
  float fillAmount = 1;  ///< Below 0 draws as 0, above 1 as 1.
  FillFrom fillFrom = FillFrom::Left;

  void Draw(UiPainter& painter, const Rect& bounds) override;

 private:
  void OnStart() override;
};

Image& AddImage(Object& parent, std::string name, Picture picture, const Place& place = Filling());

}  // namespace vow
