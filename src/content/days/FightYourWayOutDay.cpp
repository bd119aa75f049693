/*
 * Builds the hideout with its back hall and lays out an escape in stages: the chair, a fist fight,
 * then sneaking out. The chair part holds the fight's stage and camera, which links the first two
 * stages, and AddSneakOut receives the fight to link the last.
 */
#include "content/days/Days.h"
#include "content/screens/Day.h"
#include "content/sets/hideout/Hideout.h"

namespace vow {

void FightYourWayOutDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Suspense()});
  const Hideout hideout = BuildHideout(day.set);
  AddBackHall(hideout);

  MafiaChairPart& chair = AddChairStage(hideout, day.level, {-0.45f, 0, -2.1f}, 168);
  chair.mafia2 = AddSleepyGuard(hideout);
  AddBossTalk(day, hideout, chair,
              {.title = "Fight your way out!",
               .picture = Emoji{"🥊"},
               .pitch = "Rock the chair, beat the guard, then sneak past the others."});

  // The fight is built after the chair, so its stage and camera are filled into the chair part
  // afterwards.
  const FistFight fight = AddFistFight(hideout, day.level);
  chair.fightCharacter = fight.stage;
  chair.fightCamera = fight.camera;
  AddSneakOut(hideout, day.level, fight);
}

}  // namespace vow
