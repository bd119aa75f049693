/*
 * Paints blots into small bitmaps and checks the texels, first by summing their alpha into a
 * covered area, then by reading single texels for blending and row order.
 */
#include "content/kit/painting/Painter.h"

#include <gtest/gtest.h>

namespace vow {
namespace {

TEST(PainterTest, CoversTheAreaOfEachBlot) {
  const Blot disc = Blot::Disc({}, 0.5f), square = Blot::Box({0.25, 0}, {0.25, 0.25});
  const std::pair<Blot, float> cases[] = {
      {disc, kPi / 4},
      {Blot::Oval({0.2, 0}, {0.6, 0.2}).Turned(50), kPi * 0.12f},
      {Blot::Polygon({{0, 0}, {0.8, 0}, {0, 0.5}}).Flipped(), 0.2f},
      {disc.Below([](float) { return 0.f; }), kPi / 8},
      {disc.Without(Blot::Disc({}, 0.25f)), kPi * 3 / 16},
      {square.With(square.Flipped().Moved({-0.2, 0.5})), 0.5f},
      {square.Moved({0.75, 0}), 0.125f},
      {square.Moved({3, 3}), 0},
  };
  for (const auto& [blot, area] : cases) {
    float covered = 0;
    for (Texel texel : Painter(200, 100).Fill(blot, kWhite).ToBitmap().texels) covered += float(texel.a) / 255;
    // The picture spans -1 to 1 both ways whatever its pixel size, so its whole area is 4. The
    // square moved by 0.75 reaches from 0.75 to 1.25 and keeps half its 0.25.
    EXPECT_NEAR(covered * 4 / (200 * 100), area, 0.005f);
  }
}

TEST(PainterTest, LaterPaintLiesOnTopAndRowsStartAtTheBottom) {
  const Blot low = Blot::Box({0, -1}, {2, 1});
  const Bitmap bitmap = Painter(8, 8).Fill(low, 0xFF0000).Fill(low.Grown(5), Color(0x0000FF, 0.4f)).ToBitmap();
  // Blue at 0.4 over red gives 0.6 * 255 = 153 red and 102 blue. Over nothing, the colour is
  // stored already multiplied by its alpha.
  EXPECT_EQ(bitmap.At(4, 0), (Texel{153, 0, 102, 255}));
  EXPECT_EQ(bitmap.At(4, 7), (Texel{0, 0, 102, 102}));
}

}  // namespace
}  // namespace vow
