/*
 * Draws on a small board by feeding pointer positions, one for each frame, and looks at the texels
 * of its texture.
 */
#include "game/ceremony/WhiteBoard.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

constexpr Color kInk = 0x102030;

/// A board of 100 by 100 texels, a centimetre each.
class WhiteBoardTest : public EngineTest {
 protected:
  WhiteBoardTest() {
    Add("camera", {0.5f, 0.5f, -4}).Add<Camera>();
    // The sheet is one unit wide and centred at 0.5, so it spans 0 to 1 and the middle of texel 10
    // lies at 0.105. Stroke relies on this to turn texels into screen points.
    Object& sheet = Add("board", {0.5f, 0.5f, 0});
    sheet.tag = "wb";
    sheet.Add<MeshRenderer>();
    AddSurfaceCollider(sheet, {1, 1});
    board = sheet.Add<WhiteBoard>();
    board->textureSize = {100, 100};
    pen = Add("pen").Add<WhiteBoardMarker>();
    pen->tip = Add("tip");
    pen->tip->Add<MeshRenderer>(Mesh(), kInk);
    Frames(2);
  }

  /// A frame on each texel.
  void Stroke(const std::vector<Vec2>& texels) {
    const auto place = [](Vec2 texel) { return Vec2(Camera::Main().WorldToScreen(Vec3((texel + 0.5f) / 100.f, 0))); };
    TheInput().FeedPress(place(texels[0]));
    for (const Vec2& texel : texels) {
      TheInput().FeedMove(place(texel));
      Frames(1);
    }
    TheInput().FeedRelease(place(texels.back()));
    Frames(1);
  }

  bool Inked(int x, int y) const { return board->texture.Texels().At(x, y) == ToTexel(kInk); }
  int InkedCount() const {
    const std::vector<Texel>& texels = board->texture.Texels().texels;
    return int(std::count(texels.begin(), texels.end(), ToTexel(kInk)));
  }

  Ref<WhiteBoard> board;
  Ref<WhiteBoardMarker> pen;
};

TEST_F(WhiteBoardTest, JoinsThePointsOfAStrokeButNotTwoStrokes) {
  Stroke({{10, 10}, {60, 10}});
  // The stroke leaves the board at x = 150 and comes back. The point (60, 45) lies halfway between
  // the end of the first stroke and the start of this one.
  Stroke({{60, 80}, {150, 80}, {20, 80}});
  EXPECT_TRUE(Inked(35, 10));
  EXPECT_FALSE(Inked(60, 45));
  EXPECT_TRUE(Inked(40, 80)) << "a pass off the board keeps the stroke open";
  pen->Clear();
  EXPECT_EQ(InkedCount(), 0);
}

TEST_F(WhiteBoardTest, TapsAndMarginsTakeNoInkAndCornersOnlyWhatFits) {
  // The first frame only sets the pen down and ink needs a second point, which is why the corner
  // below is given twice.
  Stroke({{50, 50}});
  Stroke({{0, 20}, {0, 60}});
  EXPECT_EQ(InkedCount(), 0);
  // The nib reaches past the corner, and just the nine texels that lie on the board are inked.
  Stroke({{99, 99}, {99, 99}});
  EXPECT_EQ(InkedCount(), 9);
}

}  // namespace
}  // namespace vow
