/*
 * Brings a nervous dancer to the desk to ask for lessons, and prepares the dance stage that
 * follows. DanceLevelController holds both ends: the visitor and the hall on one side, the stage,
 * its camera and its learning script on the other.
 */
#include "content/cast/Actor.h"
#include "content/cast/stories/Dancers.h"
#include "content/ceremony/DeskVisitor.h"
#include "content/ceremony/HallRoom.h"
#include "content/days/Days.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/Day.h"
#include "content/sets/ballroom/DanceStage.h"
#include "game/minigames/action/first_dance/DanceLearnController.h"
#include "game/minigames/action/first_dance/DanceLevelController.h"

namespace vow {

void FirstDanceDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Romance()});
  const HallRoom hall = BuildHallRoom(day);
  // Used for both the visitor and the dancer on the stage, so the same person appears in both
  // places.
  const Person nia = cast::NervousDancer();

  auto& intro = day.level.Add<DanceLevelController>();
  const Actor visitor = AddDeskVisitor(hall, intro, nia, "Our first dance is tonight, and I have two left feet! 😱",
                                       "Teach me? Just follow the beat, and tap on the green!");
  intro.woman = visitor.root;
  intro.womanAnim = visitor.animator;
  intro.map = hall.root;

  const DanceStage stage = AddDanceStage(day.set, day.level, nia);
  intro.minigame = stage.root;
  intro.minigameCam = stage.camera;
  intro.learnScript = stage.learn;
  // The wave is tied to the start of play and does not run while the scene is being built.
  day.OnPlay(Gesturing(visitor.animator, "Wave"));
}

}  // namespace vow
