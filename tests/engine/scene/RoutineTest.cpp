/*
 * Runs coroutines and delayed calls on a Script component, which writes down the frame number at
 * chosen points. Comparing these marks shows how long waits last at 60 frames a second and which
 * events stop a routine: hiding or destroying its object, its handle, or a fault. Around is the
 * common shape: it waits, performs an act given by the test, and then goes through a call that
 * does not wait and one that does.
 */
#include "support/EngineTest.h"

namespace vow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Script : Behaviour {
  std::vector<int> marks;  ///< The frames on which something happened.

  void Mark() { marks.push_back(int(Time().frame)); }
  // Negative, to tell these marks from those of Mark in the same list.
  void OtherMark() { marks.push_back(-int(Time().frame)); }

  Routine Waits(float seconds, int count) {
    // With a count of 0 it never suspends and marks at once; even a wait of 0 seconds takes a
    // frame.
    for (int i = 0; i < count; ++i) co_await Seconds(seconds);
    Mark();
  }
  Routine After(Wait wait) {
    co_await wait;
    Mark();
  }
  Routine Around(Action act) {
    Mark();
    // 0.05 s is 3 frames, so an undisturbed run marks 0, 3, 3 and 4.
    co_await Waits(0.05f, 1);
    act();
    co_await Waits(0, 0);
    co_await Waits(0, 1);
  }
};

class RoutineTest : public EngineTest {
 protected:
  Object& object = Add("actor");
  Script& script = object.Add<Script>();
};

TEST_F(RoutineTest, WaitsLastAtLeastAFrameAndDoNotDrift) {
  struct Case {
    float scale, seconds;
    int count, frames;
  };
  for (const Case& c :
       {Case{1, 0.5f, 1, 30}, {1, 0.03f, 100, 180}, {1, 0.01f, 10, 10}, {1.55f, 0.31f, 10, 120}, {0, 0, 3, 3}}) {
    Time().scale = c.scale;
    Frames(1);
    const int start = int(Time().frame);
    script.StartRoutine(script.Waits(c.seconds, c.count));
    Frames(200);
    EXPECT_THAT(std::exchange(script.marks, {}), ElementsAre(start + c.frames)) << c.seconds;
  }
}

TEST_F(RoutineTest, StoppedTimeHoldsOnlyGameTimeWaits) {
  Time().scale = 0;
  script.StartRoutine(script.After(Seconds(0.001f)));
  script.StartRoutine(script.After(RealSeconds(0.5f)));
  script.StartRoutine(script.After(EndOfFrame()));
  Frames(60);
  // The end of the frame and real time go on, giving 1 and 30; the game-time wait of 0.001 s never
  // ends.
  EXPECT_THAT(script.marks, ElementsAre(1, 30));
}

TEST_F(RoutineTest, GoesOnWhenOnlyDisabled) {
  script.StartRoutine(script.Around([&] { script.SetEnabled(false); }));
  Frames(10);
  EXPECT_THAT(script.marks, ElementsAre(0, 3, 3, 4));
}

TEST_F(RoutineTest, HidingItsOwnObjectRunsOnToTheNextWaitAndEndsForGood) {
  // The object is visible again at once, yet the routine must not revive: it passes the call that
  // does not wait and ends at the next wait, so the mark at 4 is absent.
  const RoutineHandle handle = script.StartRoutine(script.Around(InOrder({Hiding(object), Showing(object)})));
  Frames(10);
  EXPECT_THAT(script.marks, ElementsAre(0, 3, 3));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DestroyingItsOwnObjectFreesItsLocals) {
  const auto local = std::make_shared<int>();
  script.StartRoutine(script.Around([&, local] { object.Destroy(); }));
  Frames(3);
  // The routine held the other reference through its captured action; a count of 1 means its frame
  // has been freed.
  EXPECT_EQ(local.use_count(), 1);
  Frames(3);
}

TEST_F(RoutineTest, AHandleStopsOnlyItsOwnRoutine) {
  RoutineHandle handle = script.StartRoutine(script.Waits(0.1f, 1));
  Call(script, &Script::Waits, 0.2f, 1)();
  handle.Stop();
  Frames(20);
  EXPECT_THAT(script.marks, ElementsAre(12));
}

TEST_F(RoutineTest, FaultsAreReportedAndEndTheRoutine) {
  script.StartRoutine(script.Around([&] { At(script.marks, 7); }));
  Frames(10);
  object.Hide();
  // Waits(0, 0) would mark immediately, so the lack of a new mark shows that a hidden object
  // refuses to start routines.
  script.StartRoutine(script.Waits(0, 0));
  EXPECT_THAT(script.marks, ElementsAre(0, 3));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Script on actor: index 7"), HasSubstr("hidden Script on actor")));
}

TEST_F(RoutineTest, DelayedCallsFireWhileHiddenAndAreCancelledPerComponent) {
  auto& neighbour = object.Add<Script>();
  script.InvokeRepeating(&Script::Mark, 0.1f, 0.2f);
  script.Invoke(&Script::OtherMark, 0.6f);
  script.Invoke(&Script::OtherMark, 2);
  neighbour.Invoke(&Script::Mark, 1.5f);
  neighbour.Invoke(&Script::Mark, 5);
  object.Hide();
  Frames(30);
  script.CancelInvoke(&Script::Mark);
  Frames(30);
  script.CancelInvoke();
  RunFor(2);
  // Mark comes at 0.1, 0.3 and 0.5 s, frames 6, 18 and 30, and is then cancelled alone, so -36
  // still arrives. The second cancel drops the call due at frame 120 but leaves the neighbour's at
  // 90.
  EXPECT_THAT(script.marks, ElementsAre(6, 18, 30, -36));
  EXPECT_THAT(neighbour.marks, ElementsAre(90));
  object.Destroy();
  // Runs past the neighbour's call due at 5 s, which must not reach the destroyed component.
  RunFor(3);
}

}  // namespace
}  // namespace vow
