/*
 * Draws rectangles from Sheet, a small QuadSource whose contents, place and order each test sets,
 * and checks colours and draw counts. A sheet without a world matrix lies on the screen; with one
 * it stands in the world among the meshes. The draw counts include one for laying the world over
 * its background. The later tests use portraits, pictures taken of an object or through a camera,
 * as textures on panels and meshes.
 */
#include "engine/render/DrawingTest.h"
#include "engine/render/Portrait.h"
#include "engine/render/QuadBatch.h"

namespace vow {
namespace {

struct Sheet : QuadSource {
  std::function<void(QuadBatch&)> fill;
  std::optional<Mat4> toWorld;
  int order = 0;

  void Fill(QuadBatch& batch) const override { fill(batch); }
  std::optional<Mat4> CanvasToWorld() const override { return toWorld; }
  int SortOrder() const override { return order; }
};

class QuadDrawing : public DrawingTest {
 protected:
  // The function is kept and called again at each draw, so whatever it captures by reference must
  // live until the last one.
  Sheet& AddSheet(std::function<void(QuadBatch&)> fill) {
    auto& sheet = Add("sheet").Add<Sheet>();
    sheet.fill = std::move(fill);
    return sheet;
  }
  Sheet& AddPanel(Rect rect, Color color, const Texture& texture = {}) {
    // Captures by value, so the panel keeps its own Texture handle after the caller's argument is
    // gone.
    return AddSheet([=](QuadBatch& batch) { batch.AddRect(rect, {.texture = texture}, color, color); });
  }
};

TEST_F(QuadDrawing, BoxesPicturesFieldsAndClippingShareOneDraw) {
  const Texture ramp(PaintBitmap({64, 1}, [](Vec2 uv) { return kWhite.WithAlpha(uv.x); }));
  AddSheet([&](QuadBatch& batch) {
    // A ring: with radius 200 and stroke 80 it covers distances from 120 to 200 from its centre.
    // (200, 40) is 160 away and red, while the centre and (20, 20), some 254 away, are black.
    batch.AddRect({{0, 0}, {400, 400}}, {.halfSize = {200, 200}, .radius = 200, .stroke = 80}, kRed, kRed);
    batch.AddRect({{0, 500}, {1000, 700}}, {.texture = ramp, .fieldEdge = 0.5f}, kGreen, kGreen);
    // Clipping applies only to rectangles added from here on; the ring at x = 200 lies outside it
    // and still shows.
    batch.clip = Rect{{400, 0}, {600, 1920}};
    batch.AddRect({{0, 800}, {1000, 1000}}, {.texture = ramp}, kBlue, kBlue);
  });
  Draw();
  const std::vector<std::pair<Vec2, Color>> expected{
      {{200, 40}, kRed},    {{200, 200}, kBlack}, {{20, 20}, kBlack},   {{450, 600}, kBlack},
      {{550, 600}, kGreen}, {{380, 900}, kBlack}, {{620, 900}, kBlack}, {{420, 900}, {0, 0, 0.42f}}};
  for (const auto& [place, color] : expected) EXPECT_THAT(OnScreen(place), Shows(color)) << place.x << ' ' << place.y;
  EXPECT_EQ(renderer.Stats().draws, 2);
}

TEST_F(QuadDrawing, ALargePanelBetweenPicturesIsDrawnApartAndInItsTurn) {
  const Texture white(PaintBitmap({1, 1}, [](Vec2) { return kWhite; }));
  AddPanel({{0, 0}, {1000, 600}}, kRed, white);
  // The panels before and after share a texture, but joining them would put blue under green or
  // red over it. Three separate draws and the background make 4.
  AddPanel({{0, 200}, {1000, 1900}}, kGreen);
  AddPanel({{0, 400}, {1000, 600}}, kBlue, white);
  Draw();
  EXPECT_THAT(OnScreen({500, 100}), Shows(kRed));
  EXPECT_THAT(OnScreen({500, 300}), Shows(kGreen));
  EXPECT_THAT(OnScreen({500, 500}), Shows(kBlue));
  EXPECT_EQ(renderer.Stats().draws, 4);
}

TEST_F(QuadDrawing, APictureThatWasLongOutOfSightComesBackWithoutBeingPaintedAgain) {
  std::atomic<int> painted = 0;
  const Texture red("red", [&] { return ++painted, PaintBitmap({4, 4}, [](Vec2) { return kRed; }); });
  Object& panel = AddPanel({{0, 0}, {400, 400}}, kWhite, red).GetObject();
  Draw();
  panel.Hide();
  // Many frames out of sight give the renderer time to drop the picture; showing it again must
  // still not call its maker.
  for (int frame = 0; frame < 40; ++frame) Draw();
  panel.Show();
  Draw();
  EXPECT_THAT(OnScreen({200, 200}), Shows(kRed));
  EXPECT_EQ(painted, 1);
}

TEST_F(QuadDrawing, ScreenCanvasesGoInOrderAndNeedNoCamera) {
  // Added first but with the higher order, so it must cover the blue panel added after it.
  AddPanel({{0, 0}, {500, 500}}, kRed).order = 1;
  AddPanel({{0, 0}, {900, 900}}, kBlue);
  camera->GetObject().Hide();
  Draw();
  EXPECT_THAT(OnScreen({250, 250}), Shows(kRed));
  EXPECT_THAT(OnScreen({700, 700}), Shows(kBlue));
}

TEST_F(QuadDrawing, ACanvasShowsOnItsSurfaceButNotThroughWhatIsBeforeIt) {
  AddSquare({}, kRed);
  AddSquare({0.6f, 0, -1}, kGreen);
  // 100 canvas units at 0.01 make a 1 m canvas in the very plane of the red square, which must not
  // hide it. The green square is 1 m nearer and does.
  AddPanel({{-50, -50}, {50, 50}}, kBlue).toWorld = glm::scale(Mat4(1), Vec3(0.01f));
  Draw();
  EXPECT_THAT(Seen({-0.3f, 0, 0}), Shows(kBlue));
  EXPECT_THAT(Seen({0.3f, 0, 0}), Shows(kGreen));
}

TEST_F(QuadDrawing, APortraitOfAHiddenObjectIsTakenOnceAndAgainOnRequest) {
  MeshRenderer& sitter = AddSquare({40, 0, 0}, kRed);
  sitter.GetObject().Hide();
  // Eye and target are relative to the subject, which stands at x = 40. Aiming 0.5 below its
  // middle leaves it in the upper half, and the empty lower half lets the green panel through.
  const Texture portrait(Portrait{.subject = sitter.GetObject(), .eye = {0, -0.5f, -3}, .lookAt = {0, -0.5f, 0}});
  AddPanel({{0, 0}, {1000, 1000}}, kGreen);
  AddPanel({{0, 0}, {1000, 1000}}, kWhite, portrait);
  Draw();
  EXPECT_THAT(OnScreen({500, 750}), Shows(kRed));
  EXPECT_THAT(OnScreen({500, 250}), Shows(kGreen));

  // A new colour alone does not reach the portrait; it keeps the old picture until Retake.
  sitter.materials[0].color = kBlue;
  Draw();
  EXPECT_THAT(OnScreen({500, 750}), Shows(kRed));
  portrait.Retake();
  Draw();
  EXPECT_THAT(OnScreen({500, 750}), Shows(kBlue));
}

TEST_F(QuadDrawing, APortraitThatIsClippedAwayIsNotTaken) {
  const Texture portrait(Portrait{.subject = AddSquare({40, 0, 0}, kRed).GetObject()});
  AddSheet([&](QuadBatch& batch) {
    batch.clip = Rect{{0, 0}, {100, 100}};
    batch.AddRect({{0, 200}, {100, 300}}, {.texture = portrait}, kWhite, kWhite);
  });
  Draw();
  // Only the background's draw remains. Taking the portrait would have added its own.
  EXPECT_EQ(renderer.Stats().draws, 1);
}

TEST_F(QuadDrawing, ALivePortraitFollowsItsCameraEvenWhenItSeesItself) {
  auto& second = Add("second camera", {0, 0, -3}).Add<Camera>();
  // The fixture's camera must stay the main one, or the screen would show this camera's view.
  second.isMain = false;
  MeshRenderer& actor = AddSquare({}, kRed);
  const Texture feed(Portrait{.camera = second, .live = true});
  AddSquare({0, 1.1f, 0}, kWhite).materials[0].texture = feed;
  Draw();
  actor.materials[0].color = kGreen;
  Draw();
  EXPECT_THAT(Seen({0, 1.1f, 0}), Shows(kGreen));
}

}  // namespace
}  // namespace vow
