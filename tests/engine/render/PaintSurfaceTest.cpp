/*
 * Paints on a textured square, both directly through PaintSurface::Stroke and through a Brush
 * driven by simulated presses. Each paint function gets the texel as it is now, as it was at the
 * start, and the brush's share, and returns the new texel. Counters follow how many watched texels
 * differ from their reference, which is the start picture or, for AddCounterFromNow, the picture
 * at that moment. The tests compare these counts with the texels themselves or with known areas.
 */
#include "engine/render/PaintSurface.h"

#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "support/UiTest.h"

namespace vow {
namespace {

constexpr int kSide = 64;
const Texel kSkin = ToTexel(Color(0xF2C6A8));
const Texel kInk = ToTexel(Color(0x2A3A8C));

/// A 2 m square facing the camera, 3 m away, its picture skin with a square of ink from 16 to 32 on each axis.
class PaintSurfaceTest : public UiTest {
 protected:
  PaintSurfaceTest() {
    MeshData square{.indices = {0, 1, 2, 0, 2, 3}};
    // Corners from 0 to 1 serve as texture coordinates and, doubled less 1, as positions from -1
    // to 1, so one texel is 1/32 m wide.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      square.vertices.push_back({.position = Vec3(corner * 2.f - 1.f, 0), .normal = -kForward, .uv = corner});
    }
    Object& arm = Add("arm", {0, 0, 3});
    arm.Add<MeshRenderer>(Mesh(std::move(square)));
    Bitmap start({kSide, kSide}, ToColor(kSkin));
    for (int y = 16; y < 32; ++y) {
      for (int x = 16; x < 32; ++x) start.At(x, y) = kInk;
    }
    surface = &AddPaintSurface(arm, start);
    brush = &arm.Add<Brush>();
    brush->surface = *surface;
    Frames(1);
  }

  /// Where a texel's middle is on the screen.
  Vec2 ScreenPoint(Vec2 texel) const { return Vec2(camera.WorldToScreen(Vec3(texel / (kSide / 2.f) - 1.f, 3))); }
  // Recounts the whole picture, as an independent check on counters that are kept up stroke by
  // stroke.
  int Differing() const {
    int count = 0;
    for (int i = 0; i < kSide * kSide; ++i) count += surface->texture.Texels().texels[i] != surface->Start().texels[i];
    return count;
  }

  Camera& camera = AddCamera({});
  PaintSurface* surface = nullptr;
  Brush* brush = nullptr;
};

TEST_F(PaintSurfaceTest, ItsCountersAreKeptUpStrokeByStrokeAndWatchOnlyWhatTheyAreTold) {
  const ChangeCounter& all = surface->AddCounter();
  const ChangeCounter& ink = surface->AddCounter([](Texel start, glm::ivec2) { return start == kInk; });
  EXPECT_EQ(all.Total(), kSide * kSide);
  EXPECT_EQ(ink.Total(), 16 * 16);
  EXPECT_EQ(ink.Ratio(), 0);
  Random random(7);
  for (int stroke = 0; stroke < 40; ++stroke) {
    const Vec2 from{random.Range(0.f, 1.f), random.Range(0.f, 1.f)};
    // Ends may lie up to 0.3 outside the picture, so strokes that run over its edge are covered
    // too.
    const Vec2 to = from + Vec2(random.Range(-0.3f, 0.3f), random.Range(-0.3f, 0.3f));
    // Every third stroke restores, so counts must fall as well as rise. Skin painted on skin
    // equals its start, so only texels of ink can come to differ.
    const bool restores = stroke % 3 == 2;
    surface->Stroke(from, to, random.Range(1.f, 6.f), 1, [&](Texel now, Texel start, float share) {
      return restores ? start : share > 0.5f ? kSkin : now;
    });
    ASSERT_EQ(all.Count(), Differing()) << stroke;
  }

  // Skin over all of the ink: every watched texel differs, and the rest of the picture is untouched.
  const ChangeCounter& late = surface->AddCounter([](Texel start, glm::ivec2) { return start == kInk; });
  surface->Stroke({0, 0}, {1, 1}, 200, 1, [](Texel, Texel start, float) { return start; });
  EXPECT_EQ(late.Count(), 0);
  for (int row = 16; row < 32; ++row) {
    // A thin stroke along the middle of each of the 16 rows; the function leaves skin alone, so
    // exactly 16 * 16 texels change.
    surface->Stroke(Vec2(16, row + 0.5f) / float(kSide), Vec2(32, row + 0.5f) / float(kSide), 0.5f, 1,
                    [](Texel now, Texel start, float) { return start == kInk ? kSkin : now; });
  }
  EXPECT_EQ(ink.Ratio(), 1);
  EXPECT_EQ(late.Ratio(), 1);
  EXPECT_EQ(all.Count(), 16 * 16);
}

TEST_F(PaintSurfaceTest, ABrushPaintsAnUnbrokenLineUnderTheHeldFingerOnlyWhileActive) {
  brush->color = Color(0x30C060);
  brush->radius = 2;
  const ChangeCounter& changed = surface->AddCounter();
  const auto swipe = [&](float row) {
    Press(ScreenPoint({8, row}));
    // 48 texels in 4 frames with a radius of 2 would leave gaps between separate dabs, so the
    // brush must join one frame's place to the next.
    MoveTo(ScreenPoint({56, row}), 4);  // About 12 texels a frame.
    Release();
  };
  swipe(40);
  EXPECT_EQ(changed.Count(), 0);

  brush->active = true;
  swipe(40);
  for (int x = 10; x < 54; ++x) EXPECT_EQ(surface->texture.Texels().At(x, 40), ToTexel(brush->color)) << x;
  EXPECT_EQ(surface->texture.Texels().At(30, 45), kSkin);
  const int painted = changed.Count();

  // Stopped time has to hold the brush back by itself. Time then runs again before the button
  // covers the canvas, so the second swipe tests only whether the UI takes the press.
  Time().scale = 0;
  swipe(8);
  Time().scale = 1;
  AddElement(canvas, "button", {.size = {2000, 3000}}).Add<Button>();
  swipe(8);
  EXPECT_EQ(changed.Count(), painted);
}

TEST_F(PaintSurfaceTest, AWeakBrushStillGetsAllTheWayBack) {
  brush->active = true;
  brush->color = Color(0x000000);
  brush->strength = 0.2f;
  brush->radius = 6;
  const ChangeCounter& changed = surface->AddCounter();
  Press(ScreenPoint({24, 24}));
  RunFor(0.5f);
  Release();
  // A full disc of radius 6 covers about 113 texels, so more than 100 means that nearly all of it
  // was touched.
  EXPECT_GT(changed.Count(), 100);
  brush->mode = BrushMode::Restore;
  Press(ScreenPoint({24, 24}));
  // At strength 0.2 a remaining difference of 2 gives a step of 0.4, which rounds to nothing.
  // Reaching the start exactly needs a least step.
  RunFor(3);  // The faintly touched edge comes back a step a frame at the last.
  Release();
  EXPECT_EQ(changed.Count(), 0);
  EXPECT_EQ(surface->texture.Texels(), surface->Start());
}

TEST_F(PaintSurfaceTest, WorkThatGoesOnFromEarlierWorkCountsFromWhereThatLeftIt) {
  const Texel faded = PaintToward(kInk, kSkin, 0.5f);
  const auto inkOnly = [](Texel to) {
    // Each touch goes on from the present texel but chooses by the start one, so ink stays
    // paintable after its colour has changed.
    return [to](Texel now, Texel start, float share) { return start == kInk ? PaintToward(now, to, share) : now; };
  };
  // Holds its own copy of the start picture and looks there by position, because the ink has
  // already faded when the later counter is made.
  const auto wasInk = [start = surface->Start()](Texel, glm::ivec2 at) { return start.At(at.x, at.y) == kInk; };
  brush->active = true;
  brush->radius = 5;
  brush->paint = inkOnly(faded);
  const auto scrub = [&] {
    // Sweeps lie 4 texels apart with a radius of 5, so they overlap and cover the ink from 16 to
    // 32 with room to spare.
    for (int row = 12; row <= 36; row += 4) {
      Press(ScreenPoint({12, float(row)}));
      MoveTo(ScreenPoint({36, float(row)}), 4);
      Release();
    }
  };
  scrub();
  EXPECT_EQ(surface->texture.Texels().At(20, 20), faded);
  EXPECT_EQ(surface->texture.Texels().At(40, 20), kSkin);  // Her brush leaves the skin as it was.

  // The second pass counts from the faded ink, and none of it has changed yet.
  const ChangeCounter& rest = surface->AddCounterFromNow(wasInk, 8);
  EXPECT_EQ(rest.Total(), 16 * 16);
  EXPECT_EQ(rest.Count(), 0);
  brush->paint = inkOnly(kSkin);
  scrub();
  EXPECT_EQ(rest.Ratio(), 1);
}

TEST_F(PaintSurfaceTest, ABrushWithATipPaintsUnderItWhileThePointerIsHeld) {
  // Halfway to the camera, in line with texel (48, 48).
  brush->tip = Add("tip", {0.25f + 0.5f / kSide, 0.25f + 0.5f / kSide, 1.5f});
  brush->active = true;
  brush->radius = 2;
  brush->color = Color(0x30C060);
  Frames(3);
  EXPECT_EQ(surface->texture.Texels().At(48, 48), kSkin);
  // The press only switches the brush on; paint must appear under the tip and not under the finger
  // at (8, 8).
  Press(ScreenPoint({8, 8}));
  Frames(2);
  Release();
  EXPECT_EQ(surface->texture.Texels().At(48, 48), ToTexel(brush->color));
  EXPECT_EQ(surface->texture.Texels().At(8, 8), kSkin);
}

}  // namespace
}  // namespace vow
