/*
 * Sends taps, drags and keys to controls on a canvas 1080 wide and 1920 high, and checks which
 * callbacks run and where elements end up. Buttons made by AddButton write their names to a shared
 * log, so its order shows who took each click. Presses go to the topmost element that blocks the
 * pointer, and a press that turns into a scroll no longer counts as a click.
 */
#include "engine/input/Screen.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiTweens.h"
#include "support/UiTest.h"

namespace vow {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle{540, 960};

class ControlsTest : public UiTest {
 protected:
  Button& AddButton(Object& parent, const std::string& name, const Place& place = {.size = {200, 100}}) {
    auto& button = AddElement(parent, name, place).Add<Button>();
    button.onClick.Add([this, name] { log.push_back(name); });
    return button;
  }

  std::vector<std::string> log;
};

TEST_F(ControlsTest, ElementsKeepToTheirAnchorsOnATallerScreen) {
  Object& bar = AddElement(
      canvas, "bar",
      {.anchor = anchor::kTop, .at = {0, -20}, .size = {-80, 100}, .stretch = {1, 0}, .pivot = anchor::kTop});
  Object& knob = AddElement(bar, "knob", {.anchor = anchor::kRight, .at = {-10, 0}});
  // The bar is 1080 - 80 = 1000 wide, so its right edge is at 540 + 500 = 1040, and the knob sits
  // 10 inside. Its middle is 20 + 50 below the top: 1920 - 70 = 1850.
  EXPECT_THAT(knob.Position(), IsNear(Vec3(1030, 1850, 0)));

  engine.Get<Screen>().FitWindow({540, 1200});
  Frames(1);
  // The canvas keeps its width of 1080 and grows to 2400 high, so only y changes: 2400 - 70 =
  // 2330.
  EXPECT_THAT(knob.Position(), IsNear(Vec3(1030, 2330, 0)));
  EXPECT_THAT(knob.LocalPosition(), IsNear(Vec3(-10, 0, 0)));
}

TEST_F(ControlsTest, TheTopmostElementTakesTheClickEvenWhileTimeStandsStill) {
  Time().scale = 0;
  Object& high = AddScreenCanvas(root, "high", 1);
  Button& top = AddButton(high, "top");
  AddButton(canvas, "under");
  Button& over = AddButton(canvas, "over");
  Image& cover = AddImage(canvas, "cover", RoundedRect{});

  Tap(kMiddle);
  top.interactable = false;
  // A button that is not interactable still swallows the tap, so nothing is logged and the pointer
  // counts as over the UI.
  Tap(kMiddle);
  EXPECT_TRUE(Pointer().overUi);
  high.Add<UiGroup>().blocksPointer = false;
  // The group lets taps through the whole upper canvas. The cover lies above "over" but does not
  // block until it is told to.
  Tap(kMiddle);
  over.GetObject().SetLocalScale(0);
  Tap(kMiddle);
  cover.blocksPointer = true;
  Tap(kMiddle);
  EXPECT_THAT(log, ElementsAre("top", "over", "under"));

  cover.GetObject().Hide();
  Tap({10, 10});
  EXPECT_FALSE(Pointer().overUi);
}

TEST_F(ControlsTest, OfEqualCanvasesTheLastInTheHierarchyIsOnTop) {
  Object& early = Add("early");
  AddButton(AddScreenCanvas(root, "a"), "last in the hierarchy");
  // Canvas "b" is made later, but its parent comes before "a" in the hierarchy, and that order
  // decides.
  AddButton(AddScreenCanvas(early, "b"), "made last");
  Tap(kMiddle);
  EXPECT_THAT(log, ElementsAre("last in the hierarchy"));
}

TEST_F(ControlsTest, AClickNeedsPressAndReleaseOnTheButtonButEveryPressIsReleased) {
  Button& button = AddButton(canvas, "click");
  button.onRelease.Add([&] { log.emplace_back("release"); });
  Press(kMiddle);
  // The button reaches from x 440 to 640, so 600 is still on it and the release counts as a click.
  MoveTo(kMiddle + Vec2(60, 0));
  Release();
  Press(kMiddle);
  MoveTo({0, 0});
  Release();
  Press({0, 0});
  MoveTo(kMiddle);
  Release();
  EXPECT_THAT(log, ElementsAre("release", "click", "release"));
}

TEST_F(ControlsTest, AHiddenInputSwitchSilencesTheControls) {
  AddButton(canvas, "click");
  Object& input = Add("input");
  input.Add<UiInputSwitch>();
  Frames(1);
  input.Hide();
  Tap(kMiddle);
  EXPECT_TRUE(log.empty());
  input.Show();
  Tap(kMiddle);
  EXPECT_EQ(log.size(), 1U);
}

TEST_F(ControlsTest, AButtonInTheWorldIsPressedThroughTheCamera) {
  const Camera& camera = AddCamera({0, 1, -3});
  Object& board = AddWorldCanvas(Add("wall", {0.3f, 1.5f, 0}), "board", {400, 400}, 1);
  board.SetLocalEuler({0, 30, 0});
  const Button& button = AddButton(board, "click", {.at = {-100, 0}, .size = {100, 100}});
  // The button covers -150 to -50 on the board, so a tap on the board's middle must miss it.
  Tap(Vec2(camera.WorldToScreen(board.Position())));
  EXPECT_TRUE(log.empty());
  Tap(button.GetObject());
  EXPECT_EQ(log.size(), 1U);

  camera.GetObject().SetLocalEuler({0, 180, 0});
  EXPECT_FALSE(VisibleRect(button.GetObject()));
}

TEST_F(ControlsTest, ADragThatStartsOnAButtonScrollsGlidesAndDoesNotClick) {
  ScrollView& view = AddScrollView(canvas, "list", {.size = {400, 400}}, ScrollAxis::Vertical, 1400);
  AddButton(view.content->GetObject(), "row", Filling());
  EXPECT_EQ(view.NormalizedPosition(), 1);

  Press(kMiddle);
  MoveTo(kMiddle + Vec2(0, 100));
  // Content of 1400 in a view of 400 leaves 1000 to scroll, so a drag of 100 takes a tenth off.
  EXPECT_NEAR(view.NormalizedPosition(), 0.9f, 1e-3f);
  Release();
  RunFor(2);
  const float rest = view.NormalizedPosition();
  EXPECT_LT(rest, 0.8f);
  EXPECT_TRUE(log.empty());

  Tap(kMiddle);
  EXPECT_EQ(log.size(), 1U);
  EXPECT_EQ(view.NormalizedPosition(), rest);

  tween::Scroll(view, 0, 1).Ease(Ease::OutBack);
  // OutBack is past its target at this point, and the view must hold the position at 0 instead of
  // following it below.
  RunFor(0.7f);
  EXPECT_EQ(view.NormalizedPosition(), 0);
}

TEST_F(ControlsTest, WhatIsScrolledOutOfViewIsNeitherVisibleNorPressed) {
  ScrollView& view = AddScrollView(canvas, "list", {.size = {400, 400}}, ScrollAxis::Horizontal, 1400);
  const Object& tile =
      AddButton(view.content->GetObject(), "tile", {.anchor = anchor::kLeft, .at = {550, 0}, .size = {200, 100}})
          .GetObject();
  EXPECT_FALSE(VisibleRect(tile));
  Tap(Vec2(tile.Position()));
  EXPECT_TRUE(log.empty());

  view.SetNormalizedPosition(0.1f);
  // The tile spans 450 to 650 of the content. Scrolled by 100, the view shows 100 to 500, which
  // leaves 50 of the tile.
  EXPECT_THAT(VisibleRect(tile)->Size(), IsNear(Vec2(50, 100)));
  view.Reveal(tile);
  EXPECT_THAT(Vec2(tile.Position()), IsNear(kMiddle));
}

TEST_F(ControlsTest, DragEventsTellTheWholeWay) {
  auto& card = AddElement(canvas, "card", {.size = {200, 200}}).Add<Control>();
  Vec2 began, last, ended;
  card.onDragBegin.Add([&](Vec2 point) { began = point; });
  card.onDrag.Add([&](Vec2 point) { last = point; });
  card.onDragEnd.Add([&](Vec2 point) { ended = point; });
  Press(kMiddle);
  MoveTo({900, 960});
  Release();
  // The drag begins at the point of the press, not where the movement was first noticed.
  EXPECT_THAT(began, IsNear(kMiddle));
  EXPECT_THAT(last, IsNear(Vec2(900, 960)));
  EXPECT_THAT(ended, IsNear(Vec2(900, 960)));
}

TEST_F(ControlsTest, ToggleAndSliderFollowTheFinger) {
  auto& toggle = AddElement(canvas, "toggle", {.at = {0, 500}, .size = {100, 100}}).Add<Toggle>();
  toggle.onMark = AddElement(toggle.GetObject(), "tick");
  auto& slider = AddElement(canvas, "slider", {.size = {400, 40}}).Add<Slider>();
  slider.minValue = 10;
  slider.maxValue = 20;
  slider.handle = AddElement(slider.GetObject(), "handle", {}).Get<UiRect>();

  Press(kMiddle + Vec2(100, 0));
  // The slider runs from x 340 to 740, so 640 is three quarters of the way: 10 + 0.75 * 10 = 17.5.
  EXPECT_FLOAT_EQ(slider.Value(), 17.5f);
  // Far off the slider the drag still counts, and the value is held at the minimum.
  MoveTo({0, 0});
  Release();
  EXPECT_EQ(slider.Value(), 10);
  EXPECT_EQ(slider.handle->GetObject().Position().x, 340);

  EXPECT_FALSE(toggle.onMark->IsShown());
  Tap(toggle.GetObject());
  EXPECT_TRUE(toggle.IsOn() && toggle.onMark->IsShown());
}

TEST_F(ControlsTest, TextInputCountsCharactersAndDropsWhatItCannotShow) {
  auto& input = AddElement(canvas, "name", {.size = {120, 100}}).Add<TextInput>();
  input.label = AddText(input.GetObject(), "label", "", 48);
  input.characterLimit = 6;
  input.onValueChanged.Add([&](const std::string& value) { log.push_back(value); });
  TheInput().FeedText("unfocused");
  Tap(kMiddle);
  EXPECT_TRUE(TheInput().typing);

  TheInput().FeedText("Zoë");
  TheInput().FeedKey(Key::Backspace);
  TheInput().FeedText("é\n\xFF😍 and more");
  TheInput().FeedKey(Key::Enter);
  Frames(5);
  // Each feed reports at most one change. Backspace removes ë whole though it has two bytes, and
  // the newline and the broken byte are dropped before the limit of six characters is applied.
  EXPECT_THAT(log, ElementsAre("Zoë", "Zo", "Zoé😍 a"));
  // The box is too narrow for the whole value, so the label shows its end, where typing goes on.
  EXPECT_EQ(input.label->text, "😍 a");
  EXPECT_FALSE(TheInput().typing);

  Tap(kMiddle);
  canvas.Hide();
  EXPECT_FALSE(TheInput().typing);
}

}  // namespace
}  // namespace vow
