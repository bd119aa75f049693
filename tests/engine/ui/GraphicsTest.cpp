/*
 * Checks decoding, text layout and the geometry of images without a renderer. Drawn fills a batch
 * from the canvas, and AreaAndCentre reduces its triangles to three numbers, so that a shape can
 * be compared without knowing how it was cut up.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "support/UiTest.h"

namespace vow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GraphicsTest : public UiTest {
 protected:
  QuadBatch Drawn() const {
    QuadBatch batch;
    canvas.Get<Canvas>().Fill(batch);
    return batch;
  }

  /// The area of what is drawn, and its centre of gravity from the middle of the screen.
  Vec3 AreaAndCentre() const {
    const QuadBatch batch = Drawn();
    Vec3 sum{0};
    for (std::size_t first = 0; first < batch.Indices().size(); first += 3) {
      const auto corner = [&](int index) { return batch.Corners()[batch.Indices()[first + index]].position; };
      // The cross product is twice the triangle's area. Each centre is weighted by its area, and
      // the sum is divided by the total at the end; with nothing drawn that division is skipped.
      const float area = glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
      sum += area * Vec3(1, Vec2((corner(0) + corner(1) + corner(2)) / 3.f - canvas.Position()));
    }
    return sum.x > 0 ? Vec3(sum.x, sum.y / sum.x, sum.z / sum.x) : Vec3(0);
  }
};

TEST(Utf8Test, MalformedSequencesAreReplacedAndTheRestSurvives) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€😍")), "aé€😍");
  // In turn: a lone continuation byte, an overlong form, a sequence cut short, a surrogate, a code
  // above U+10FFFF and a byte that UTF-8 never uses. Each sequence yields a single replacement.
  for (const char* bad : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_EQ(DecodeUtf8(std::string(bad) + "z"), U"\uFFFDz");
  }
}

TEST_F(GraphicsTest, TextWrapsAtSpacesAndShrinksOnlyAsFarAsItMust) {
  EXPECT_TRUE(MissingFontFiles().empty());
  const float twoWords = LayOutText("true love", Font::Rounded, 50).size.x;
  Text& text = AddText(canvas, "text", "true love true love\n❤️", 50, {.size = {twoWords, 190}});
  ASSERT_EQ(text.Layout().lines.size(), 3U);
  // The space at which the line breaks does not count towards its width.
  EXPECT_FLOAT_EQ(text.Layout().lines[1].width, twoWords);
  EXPECT_TRUE(text.Layout().lines[2].letters.at(0).emoji);

  text.minFontSize = 20;
  EXPECT_EQ(text.Layout().fontSize, 50);
  text.GetObject().Get<UiRect>().SetSize({twoWords, 150});
  // The size goes down just until three lines fit the height of 150, not to the minimum of 20.
  EXPECT_NEAR(text.Layout().fontSize, 39, 1);
}

TEST_F(GraphicsTest, FaultyTextIsReportedOnceThoughNothingIsDrawn) {
  Text& text = AddText(canvas, "text", "Unbreakable", 50, {.size = {100, 100}});
  Frames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("in a box of 100 by 100")));
  text.text = "愛";
  Frames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("U+611B")));
  AddImage(canvas, "icon", Emoji{"no"});
  Frames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not one emoji")));
}

TEST_F(GraphicsTest, AnImageFillsFromItsSide) {
  Image& image = AddImage(canvas, "bar", RoundedRect{}, {.size = {100, 100}});
  const struct {
    FillFrom from;
    float amount;
    Vec3 areaAndCentre;
  } cases[] = {
      {FillFrom::Left, 0.2f, {2000, -40, 0}},    {FillFrom::Right, 0.2f, {2000, 40, 0}},
      {FillFrom::Bottom, 0.2f, {2000, 0, -40}},  {FillFrom::Top, 0.2f, {2000, 0, 40}},
      {FillFrom::Radial, 0.25f, {2500, 25, 25}}, {FillFrom::Radial, 0.75f, {7500, 8.33f, -8.33f}},
      {FillFrom::Left, -1, {0, 0, 0}},           {FillFrom::Radial, 2, {10000, 0, 0}},
  };
  for (const auto& fill : cases) {
    image.fillFrom = fill.from;
    image.fillAmount = fill.amount;
    EXPECT_THAT(AreaAndCentre(), IsNear(fill.areaAndCentre, 0.1f));
  }
}

TEST_F(GraphicsTest, ClipsAndFadesReachDownButNotAcross) {
  Object& window = AddElement(canvas, "window", {.size = {10, 10}});
  window.Add<UiClip>();
  window.Add<UiGroup>().alpha = 0.5f;
  AddImage(window, "inside", RoundedRect{}, {.size = {500, 500}});
  AddImage(canvas, "beside", RoundedRect{}, {.size = {20, 20}});
  // The clip cuts the inner image to 10 by 10, the outer one keeps 20 by 20: 100 + 400 = 500.
  EXPECT_NEAR(AreaAndCentre().x, 500, 0.1f);
  EXPECT_NEAR(Drawn().Corners().front().color.a, 128, 1);
  EXPECT_EQ(Drawn().Corners().back().color.a, 255);
}

}  // namespace
}  // namespace vow
