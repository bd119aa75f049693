/*
 * Draws text and an emoji on a canvas in the world and samples colours at chosen points, then
 * checks that cells of the emoji atlas keep their pixels while more are added.
 */
#include "engine/render/DrawingTest.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vow {
namespace {

using UiDrawingTest = DrawingTest;

TEST_F(UiDrawingTest, LettersAndEmojiStandUprightOnACanvasInTheWorld) {
  Object& board = AddWorldCanvas(Add("wall"), "board", {400, 800}, 1.6f);
  Text& letter = AddText(board, "letter", "L", 300, {.at = {0, 200}, .size = {400, 400}});
  letter.color = kGreen;
  letter.thickness = 0.06f;
  AddImage(board, "emoji", Emoji{"🔺"}, {.at = {0, -200}, .size = {400, 400}});
  Draw();

  const auto seenAt = [&](float x, float y) { return Seen(board.ToWorld({x, y, 0})); };
  // The stem, the foot and the empty upper right of the L. Upside down or mirrored, at least one
  // of these points would differ.
  EXPECT_THAT(seenAt(-42, 280), Shows(kGreen));
  EXPECT_THAT(seenAt(50, 120), Shows(kGreen));
  EXPECT_THAT(seenAt(50, 280), Shows(kBlack));
  EXPECT_GT(seenAt(60, -260).r, 0.7f);
  EXPECT_THAT(seenAt(60, -140), Shows(kBlack));
}

TEST(Atlas, ACellKeepsItsPictureAsPagesGrowAndFill) {
  // Copies the alpha values out, since the page may change as later cells are added.
  const auto pictureOf = [](const AtlasCell& cell) {
    const Bitmap& page = cell.page.Texels();
    const glm::ivec2 low = glm::round(cell.uv.min * Vec2(page.size)), high = glm::round(cell.uv.max * Vec2(page.size));
    std::vector<int> alphas;
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) alphas.push_back(page.At(x, y).a);
    }
    return alphas;
  };
  std::map<char32_t, std::vector<int>> first;
  for (char32_t code = U'🐀'; code < U'🐀' + 250; ++code) first[code] = pictureOf(EmojiCell(code));
  for (const auto& [code, picture] : first) EXPECT_TRUE(pictureOf(EmojiCell(code)) == picture) << int(code);
  // Makes sure that the 250 emoji really filled more than one page.
  EXPECT_NE(EmojiCell(first.begin()->first).page, EmojiCell(first.rbegin()->first).page);
}

}  // namespace
}  // namespace vow
