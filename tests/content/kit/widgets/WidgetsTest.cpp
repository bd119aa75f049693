/*
 * Drives the interface widgets with simulated touches and time, and checks what a player would see
 * and be able to press. Elements are found by name under the root, and their visible boxes are
 * compared with the screen, with each other and with points projected through the camera. Most
 * tests let some time run between an action and its check, so that animations and placement can
 * settle.
 */
#include "content/kit/widgets/Widgets.h"

#include "content/kit/figure/Figure.h"
#include "engine/input/Screen.h"
#include "support/UiTest.h"

namespace vow {
namespace {

class WidgetsTest : public UiTest {
 protected:
  Object& Named(std::string_view name) const { return *Ref(root.FindChild(name)); }
  static Rect BoxOf(const Object& element) { return VisibleRect(element).value(); }

  Camera& camera = AddCamera({0, 1.2f, -3.5f});
};

TEST_F(WidgetsTest, AChoiceIsHiddenBeforeItsAnswerRunsAndSoIsAnsweredOnce) {
  int answers = 0;
  Ref<Object> choice;
  // The action holds a reference to `choice`, which is filled in below, before any tap. An answer
  // given while the choice still shows adds 100, and a second answer adds 1, so either spoils the
  // expected 1.
  const Action answer = [&] { answers += choice->IsShown() ? 100 : 1; };
  choice = AddChoice(root, "Well?", {{"No"}, {"Yes, and I would say so again and again and again", answer}});
  choice->Show();
  RunFor(0.5f);
  // Read before the first tap, since the choice is hidden after it and the second tap must land on
  // the same spot.
  const Vec2 yes = Named("Yes, and I would say so again and again and again").Position();
  Tap(yes);
  Tap(yes);
  EXPECT_EQ(answers, 1);
}

TEST_F(WidgetsTest, APanelPopsShieldsAndClosesWhileTimeStandsStill) {
  int clicks = 0;
  const Button& behind = AddButton(AddScreen(root, "hud", UiLayer::Hud), {"Go"}, AtBottom(), [&] { ++clicks; });
  const Panel panel = AddPanel(root, "settings", {.title = "Settings"});
  // The panel has to finish popping up on a clock that ignores the time scale.
  Time().scale = 0;
  panel.root->Show();
  RunFor(0.5f);
  EXPECT_THAT(panel.body->Scale(), IsNear(Vec3(1)));
  Tap(behind.GetObject());
  EXPECT_EQ(clicks, 0);
  Tap(Named("Close"));
  Tap(behind.GetObject());
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AButtonThatHidesItselfComesBackUnsquashed) {
  Button& button = AddButton(canvas, {"Go"}, AtCentre(), Hiding(canvas));
  Press({540, 960});
  RunFor(0.2f);
  // Shows that the button really was squashed when it was hidden, or the last check would prove
  // nothing.
  EXPECT_LT(FaceOf(button).GetObject().Scale().y, 0.95f);
  Release();
  RunFor(0.5f);
  EXPECT_THAT(FaceOf(button).GetObject().Scale(), IsNear(Vec3(1)));
}

TEST_F(WidgetsTest, TabsSwapPagesAndAGridScrollsToItsLastTile) {
  Object& first = AddElement(canvas, "first");
  Grid grid(canvas, "grid", AtCentre(0, 0, {840, 700}));
  int picked = -1;
  for (int index = 0; index < 10; ++index) {
    AddTile(grid.Content(), std::to_string(index), {Emoji{"👗"}, "Wear"}, grid.NextCell(),
            [&, index] { picked = index; });
  }
  AddTabs(canvas, {{"Hair", first}, {"Dresses", grid.View().GetObject()}}, AtTop(0, 300));
  EXPECT_FALSE(VisibleRect(Named("0")));
  Tap(Named("Dresses"));
  EXPECT_FALSE(first.IsShown());
  EXPECT_FALSE(VisibleRect(Named("9")));
  // Position 0 is the end of the list. The full tile size below shows that no edge of the view
  // cuts the last tile.
  grid.View().SetNormalizedPosition(0);
  EXPECT_THAT(BoxOf(Named("9")).Size(), IsNear(Vec2(240, 290)));
  Tap(Named("9"));
  EXPECT_EQ(picked, 9);
}

TEST_F(WidgetsTest, ABubbleStaysInItsRoomAndOffItsSpeakerWhereverThatGoes) {
  Object& head = Add("head");
  Object& bubble = AddBubble(root, {.head = head, .name = "Rosie"}, "We met yesterday and it's already true love!");
  bubble.Show();
  const Vec2 size = bubble.Get<UiRect>().Size();
  // The middle, both sides, the bottom and a place far off the screen.
  for (const Vec2& point : {Vec2(540, 900), Vec2(20, 1000), Vec2(1060, 1650), Vec2(540, 100), Vec2(3000, 900)}) {
    head.SetPosition(camera.ScreenToWorld(point, 4));
    RunFor(1.5f);
    const Rect box = BoxOf(bubble);
    // The visible box keeps the bubble's full size, so nothing hangs over the screen's edge.
    EXPECT_THAT(box.Size(), IsNear(size, 0.01f));
    EXPECT_GE(box.min.y, kButtonBandHeight - 1);
    EXPECT_LE(box.max.y, kScreenHeight - kHudHeight);
    EXPECT_FALSE(box.Overlaps({point - 140.f, point + 140.f}));
    EXPECT_LT(std::abs(box.Centre().y - point.y), 450);
  }
  // A bubble outlives its speaker: the tail goes, while the box stays whole.
  head.Destroy();
  RunFor(1);
  EXPECT_FALSE(Named("tail").IsShown());
  EXPECT_THAT(BoxOf(bubble).Size(), IsNear(size, 0.01f));
}

TEST_F(WidgetsTest, BubblesKeepOffFacesAndEachOtherAndGrowWithTheirText) {
  const Figure small = BuildFigure(root, {.name = "Pip", .height = 0.8f}, {-0.35f, 0, 0});
  const Figure tall = BuildFigure(root, {.name = "Max"}, {0.35f, 0, 0});
  Object& first = AddBubble(root, small, "Hm.");
  Object& second = AddBubble(root, tall, "I can explain everything!");
  first.Show();
  // The bubble is laid out with its short text first, so that the change below has to make it
  // grow.
  Frames(2);
  TextOf(first).text = "On second thoughts I have rather a lot to say about all of this.";
  second.Show();
  RunFor(1.5f);
  // Equal sizes mean that the box grew and the text was not shrunk to fit.
  EXPECT_EQ(TextOf(first).Layout().fontSize, TextOf(first).fontSize);
  EXPECT_FALSE(BoxOf(first).Overlaps(BoxOf(second)));
  // The first bubble must also keep off the face of the other speaker.
  const Vec2 face = camera.WorldToScreen(tall.head->Position());
  EXPECT_FALSE(BoxOf(first).Overlaps({face - 130.f, face + 130.f}));
}

TEST_F(WidgetsTest, AHintTouchesItsTargetInTheWorldAndBlocksNothing) {
  Object& target = Add("ring");
  AddHint(canvas, {.move = HintMove::Hold, .target = target});
  Frames(1);
  // Moved after the hint has had a frame, so the hand has to follow.
  target.SetPosition(camera.ScreenToWorld({300, 700}, 2));
  RunFor(0.6f);
  EXPECT_THAT(Vec2(Named("hand").Position()), IsNear(Vec2(300, 700), 0.1f));
  EXPECT_EQ(TheUi().ElementAt({310, 650}), nullptr);
}

}  // namespace
}  // namespace vow
