/*
 * Stages an escape from a hideout: the heroine rocks free of a chair, then unscrews the door's
 * hinges. The chair stage is handed the first screw, and the last screw holds the closing camera
 * and pose.
 */
#include "content/cast/Heroine.h"
#include "content/days/Days.h"
#include "content/kit/staging/Cameras.h"
#include "content/screens/Day.h"
#include "content/sets/hideout/Hideout.h"

namespace vow {

void TiedToAChairDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Suspense()});
  const Hideout hideout = BuildHideout(day.set);
  Object& room = hideout.root;
  day.AllowDirectPlay(room);

  MafiaChairPart& chair = AddChairStage(hideout, day.level, {-0.45f, 0, -2.1f}, 168);
  chair.mafia2 = AddSleepyGuard(hideout);
  AddBossTalk(
      day, hideout, chair,
      {.title = "Break free!", .picture = Emoji{"🪑"}, .pitch = "Rock the chair, unscrew the door and slip away."});

  const Figure freed = BuildHeroine(room, {-0.3f, 0, -0.6f}, 232);
  // She stays hidden at first because the chair stage has its own figure to show until she is
  // free.
  freed.root->Hide();
  chair.fightCharacter = freed.root;
  chair.fightCamera = AddHiddenCamera(room, "hinge camera", {-2.6f, 1.55f, -2.9f}, {-0.5f, 0.95f, -0.35f}, 46, 0);

  const auto screws = AddHingeScrews(hideout, day.level, freed);
  // There must be at least one screw, since front() and back() are read without a check.
  chair.screw = screws.front();
  chair.screwdriver = screws.front()->screwdriver;
  EscapeMafia_Screw& last = *screws.back();
  last.finishCam = AddHiddenCamera(room, "door camera", {0, 1.55f, -5}, {0, 1.65f, 0}, 46, 1.5f);
  last.finishCharacter = freed.animator;
  last.finishPose = room.AddChild("freedom", {0, 0, 3.2f});
}

}  // namespace vow
