/*
 * Rasterises shapes given as distance functions into a grid of floating-point colours. Shade does
 * the work and Fill hands it a constant colour. Both blend over what is already there, so the
 * order of calls decides what lies on top. ToBitmap converts the result to bytes and changes
 * nothing, so painting can go on after it.
 */
#include "content/kit/painting/Painter.h"

namespace vow {

Painter::Painter(int width, int height, Rect area)
    : width_(width), height_(height), area_(area), pixels_(std::size_t(width) * height, Vec4(0)) {}

Painter& Painter::Fill(const Blot& blot, Color color, float softness) {
  return Shade(
      blot, [color](Vec2) { return color; }, softness);
}

Painter& Painter::Shade(const Blot& blot, const std::function<Color(Vec2)>& color, float softness) {
  const Vec2 size(width_, height_), pixel = area_.Size() / size;
  // Half the width of the rim. With 100 pixels across an area 2 wide, a pixel is 0.02 and softness
  // 0 gives 0.014, so cover climbs from 0 at distance 0.014 to 1 at -0.014.
  const float edge = (softness + std::max(pixel.x, pixel.y)) * 0.7f;
  const glm::ivec2 first(glm::clamp((blot.bounds.min - edge - area_.min) / pixel, Vec2(0), size));
  const glm::ivec2 end(glm::clamp((blot.bounds.max + edge - area_.min) / pixel + 1.f, Vec2(0), size));
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x;) {
      // Far from the edge, a run of pixels shares one answer. Distances are not exact, hence only half as far.
      const Vec2 start = area_.min + (Vec2(x, y) + 0.5f) * pixel;
      const float distance = blot.distance(start), cover = SmoothStep(edge, -edge, distance);
      // At distance 0.5, with edge 0.014 and pixel.x 0.02, the run is 1 + int(12.15) = 13 pixels.
      // The leading 1 keeps x moving near the edge.
      const int run = 1 + int(std::clamp((std::abs(distance) - edge) / pixel.x / 2, 0.f, float(end.x - x - 1)));
      for (int step = 0; cover > 0 && step < run; ++step) {
        const Color paint = color(start + Vec2(float(step) * pixel.x, 0));
        Vec4& under = pixels_[y * width_ + x + step];
        // Mixing towards alpha 1 by cover times alpha is what keeps the stored colour
        // premultiplied.
        under = Lerp(under, Vec4(paint.Rgb(), 1), cover * paint.a);
      }
      x += run;
    }
  }
  return *this;
}

// The bytes stay multiplied by alpha, as in pixels_.
Bitmap Painter::ToBitmap() const {
  Bitmap bitmap({width_, height_});
  for (std::size_t index = 0; index < pixels_.size(); ++index) {
    const Vec4& paint = pixels_[index];
    if (paint.a > 0) bitmap.texels[index] = {ToByte(paint.r), ToByte(paint.g), ToByte(paint.b), ToByte(paint.a)};
  }
  return bitmap;
}

}  // namespace vow
