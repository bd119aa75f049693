/*
 * Checks the building blocks that levels share: hints, the level's view of the pointer, picking by
 * tag, an intro that runs once, dragging at an object's depth and spoken lines. Small behaviours
 * declared inside the tests use a block the way a level would, from OnUpdate, OnStart or a
 * routine, and keep what it reported. The input is played as screen positions, and the tests
 * compare counts, shown objects and animator flags around the moments where they should change.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/core/shapes/DragAtDepth.h"
#include "game/core/shapes/IntroOnce.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/core/shapes/PointedAt.h"
#include "game/core/shapes/ReturningHint.h"
#include "game/core/shapes/Staging.h"
#include "support/GameTest.h"
#include "support/UiTest.h"

namespace vow {
namespace {

using ShapesTest = UiTest;

TEST_F(ShapesTest, AHintGoesAtAPressAndReturnsAfterTheRelease) {
  struct Teacher : Behaviour {
    ReturningHint hint;
    void OnUpdate() override { hint.Update(); }
  };
  Object& finger = Add();
  finger.Hide();
  Add().Add<Teacher>().hint.Start({finger}, 1);
  RunFor(1.1f);
  EXPECT_TRUE(finger.IsShown());
  Press({5, 5});
  // The press outlasts every delay of the hint, so a timer that kept running under the finger
  // would show it at once. The return is counted from the release and takes about two seconds.
  RunFor(3);
  Release();
  RunFor(1.9f);
  EXPECT_FALSE(finger.IsShown());
  RunFor(0.2f);
  EXPECT_TRUE(finger.IsShown());
}

TEST_F(ShapesTest, TheLevelFeelsNoPressThatBeganOverAControlOrWhileTimeStoodStill) {
  struct Level : Behaviour {
    int presses = 0, heldFrames = 0, releases = 0;
    void OnUpdate() override {
      const PointerState pointer = LevelPointer();
      // The flags are added as 0 or 1. Down and up last one frame, so those sums count presses,
      // while the held sum counts frames.
      presses += pointer.down;
      heldFrames += pointer.held;
      releases += pointer.up;
    }
  };
  Level& level = Add().Add<Level>();
  AddElement(canvas, "button", {.size = {200, 100}}).Add<Button>();
  const Vec2 onTheButton{540, 960};
  const Vec2 onTheLevel{540, 300};

  // A press belongs to what it began on. Moved off the button and released over the level, it must
  // give the level no press, no hold and no release.
  Press(onTheButton);
  MoveTo(onTheLevel);
  Release();
  EXPECT_EQ(std::tuple(level.presses, level.heldFrames, level.releases), std::tuple(0, 0, 0));

  // Begun while time stands still, as under a pause. The finger is still down when time runs
  // again, and even then it must not turn into a press.
  Time().scale = 0;
  Press(onTheLevel);
  Time().scale = 1;
  Frames(3);
  Release();
  EXPECT_EQ(std::tuple(level.presses, level.heldFrames, level.releases), std::tuple(0, 0, 0));

  // The plain case, which shows that the zeros above do not come from a level that hears nothing
  // at all.
  Press(onTheLevel);
  Release();
  EXPECT_EQ(std::tuple(level.presses, level.releases), std::tuple(1, 1));
  EXPECT_GT(level.heldFrames, 0);
}

TEST_F(ShapesTest, AThingInTheWorldIsPointedAtByItsTagButNotThroughAControl) {
  struct Finder : Behaviour {
    std::vector<std::string> found;
    void OnUpdate() override {
      if (!Pointer().down) return;
      const Ref<Object> cell = PointedAt("Trigger"), card = PointedAt("Card");
      // Trigger is looked for before Card, and the name is recorded rather than the tag, so the
      // same cell gives the same entry under either tag.
      found.push_back(cell ? cell->name : card ? card->name : "nothing");
    }
  };
  AddCamera({0, 0, -5});
  Object& cell = Add("cell");
  cell.tag = "Trigger";
  AddBoxCollider(cell, {1, 1, 0.1f});
  Finder& finder = Add().Add<Finder>();
  const Vec2 middle{540, 960};

  Press(middle);
  Release();
  cell.tag = "Card";
  Press(middle);
  Release();
  Press({540, 200});
  Release();
  // The button now covers the cell on the screen. The cell is still there in the world, but the
  // press must find nothing.
  AddElement(canvas, "button", {.size = {200, 100}}).Add<Button>();
  Press(middle);
  Release();
  EXPECT_EQ(finder.found, (std::vector<std::string>{"cell", "cell", "nothing", "nothing"}));
}

TEST_F(ShapesTest, AnIntroStartsOnceWhoeverStartsIt) {
  struct Opening : Behaviour {
    int walks = 0;
    // Called from three places in any order; the first call starts the walk and the later ones do
    // nothing, even once it has ended.
    void StartAndWalk() { intro.Start(*this, &Opening::Walk); }
    Routine Walk() {
      ++walks;
      co_await Seconds(1);
    }
    void OnStart() override { StartAndWalk(); }
    IntroOnce intro;
  };
  auto& opening = Add().Add<Opening>();
  opening.StartAndWalk();  // The day's OnPlay, as the scene starts it too,
  Frames(1);
  opening.StartAndWalk();  // and a button.
  RunFor(2);
  EXPECT_EQ(opening.walks, 1);
}

TEST_F(ShapesTest, ADragMovesByThePointersMotionAtTheObjectsDepth) {
  const Camera& camera = AddCamera({0, 0, -5});
  Object& spoon = Add("spoon", {0.3f, 0.2f, 0});
  Press({100, 100});
  DragGrip grip;
  // Grabbed where the finger is now, at 100, 100. From here on only the motion since the grab
  // matters, so the spoon does not jump to the finger.
  grip.Grab(spoon);
  MoveTo({300, 150});
  // The finger moved 200 across and 50 up. Measured on the screen, the target is exactly that far
  // from the spoon, which holds only if the motion is converted at the spoon's own depth.
  EXPECT_THAT(camera.WorldToScreen(grip.Target(spoon)) - camera.WorldToScreen(spoon.Position()),
              IsNear(Vec3(200, 50, 0), 0.1f));
  // The speed is high enough to arrive in one step. The x stops at the bound of 0.4, and the
  // height stays 0.2 although the finger also rose.
  grip.Slide(spoon, 1000, {{-0.4f, -1}, {0.4f, 1}});
  EXPECT_THAT(spoon.Position(), IsNear(Vec3(0.4f, 0.2f, 0)));
}

TEST_F(ShapesTest, ADragFromOutsideItsBoundsEasesIntoThemRatherThanJumping) {
  AddCamera({0, 0, -5});
  Object& ladle = Add("ladle", {2, 0, 0});
  Press({100, 100});
  DragGrip grip;
  grip.Grab(ladle);
  // The ladle starts at 2, one unit outside. One step at this speed must leave it beyond 1.5, and
  // the repeated steps then bring it to the edge at 1.
  grip.Slide(ladle, 10, {{-1, -1}, {1, 1}});
  EXPECT_GT(ladle.Position().x, 1.5f);
  for (int frame = 0; frame < 120; ++frame) grip.Slide(ladle, 10, {{-1, -1}, {1, 1}});
  EXPECT_THAT(ladle.Position(), IsNear(Vec3(1, 0, 0), 0.01f));
}

// A line is its bubble, its gesture and its voice for its wait; the next starts where it ends.
TEST_F(ShapesTest, ALineShowsItsBubbleAndHoldsItsGestureForItsWaitAndStartsItsVoice) {
  struct Speech : Behaviour {
    Speaker who;
    Ref<Object> first, second;
    AudioClip clip{"hello", 1};
    void OnStart() override { StartRoutine(Lines()); }
    Routine Lines() {
      // KeepTalking leaves the gesture on for the next line. The line after it has no such hold,
      // so its end also ends the gesture.
      co_await Say(who, first, clip, 2, Hold::KeepTalking);
      co_await Say(who, second, {}, 1);
    }
  };
  Object& figure = Add();
  Animator& animator = AddBlankAnimator(figure, {"Idle", "Chat"});
  std::vector<std::string> heard;
  Tracked ear;
  Mixer().started.Add(ear, [&](const AudioClip& clip) { heard.push_back(clip.Name()); });
  Object& first = AddHidden(figure, "first");
  Object& second = AddHidden(figure, "second");
  auto& speech = Add().Add<Speech>();
  speech.who = {animator, figure.Add<AudioSource>(), "Chat", true};
  speech.first = first;
  speech.second = second;

  RunFor(1.9f);
  EXPECT_TRUE(first.IsShown());
  EXPECT_TRUE(animator.GetBool("Chat"));
  EXPECT_THAT(heard, testing::ElementsAre("hello"));
  RunFor(0.2f);  // The second line, without a clip of its own, says the last one again.
  EXPECT_FALSE(first.IsShown());
  EXPECT_TRUE(second.IsShown());
  EXPECT_TRUE(animator.GetBool("Chat"));
  EXPECT_THAT(heard, testing::ElementsAre("hello", "hello"));
  // The two waits, 2 and 1 seconds, are now over.
  RunFor(1);
  EXPECT_FALSE(second.IsShown());
  EXPECT_FALSE(animator.GetBool("Chat"));
}

TEST_F(ShapesTest, LinesInTurnTakeTheirWaitsFromTheirListAndKeepTheGestureBetweenThem) {
  Object& figure = Add();
  Animator& animator = AddBlankAnimator(figure, {"Idle", "Talk"});
  const Objects bubbles{AddHidden(figure), AddHidden(figure)};
  struct Speech : Behaviour {
    Speaker who;
    Objects bubbles;
    // One wait for each bubble: the first goes after 1 second and the second after 1 + 3 = 4, so
    // the checks fall at 1.1, 3.9 and 4.1.
    void OnStart() override { StartRoutine(SayInTurn(who, bubbles, {}, {1, 3})); }
  };
  auto& speech = Add().Add<Speech>();
  // Only the animator is given; the gesture is then Talk.
  speech.who = {animator};
  speech.bubbles = bubbles;
  RunFor(1.1f);
  EXPECT_TRUE(bubbles[1]->IsShown());
  EXPECT_TRUE(animator.GetBool("Talk"));
  RunFor(2.8f);
  EXPECT_TRUE(bubbles[1]->IsShown());
  RunFor(0.2f);
  EXPECT_FALSE(bubbles[1]->IsShown());
  EXPECT_FALSE(animator.GetBool("Talk"));
}

}  // namespace
}  // namespace vow
