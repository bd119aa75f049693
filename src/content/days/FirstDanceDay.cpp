#include "content/cast/Actor.h"
#include "content/cast/stories/Dancers.h"
#include "content/ceremony/HallRoom.h"
#include "content/days/Days.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/Day.h"
#include "content/sets/ballroom/DanceStage.h"
#include "game/minigames/action/first_dance/DanceLearnController.h"
#include "game/minigames/action/first_dance/DanceLevelController.h"

namespace vow {

void FirstDanceDay(Scene& scene) {
  using Intro = DanceLevelController;
  const Day day = BuildDay(scene, {.music = music::Romance()});
  const HallRoom hall = BuildHallRoom(day);
  const Person nia = cast::NervousDancer();
  const Actor visitor(BuildFigure(hall.root, nia, {0, 0, 3.6f}, 180), hall.root);

  auto& intro = day.level.Add<DanceLevelController>();
  intro.woman = visitor.root;
  intro.womanAnim = visitor.animator;
  intro.source = visitor.source;
  intro.walkPose = hall.set.spots.judging;
  intro.map = hall.root;
  Object& plea = Script(visitor, "Our first dance is tonight, and I have two left feet! 😱", Intro::kTalk1Seconds,
                        intro.talkBubble, intro.clip1);
  ShowWith(plea, AddCloseUp(hall.root, 0));
  Script(visitor, "Teach me? Just follow the beat, and tap on the green!", Intro::kTalk2Seconds, intro.talkBubble2,
         intro.clip2);

  const DanceStage stage = AddDanceStage(day.set, day.level, nia);
  intro.minigame = stage.root;
  intro.minigameCam = stage.camera;
  intro.learnScript = stage.learn;
  day.OnPlay(Gesturing(visitor.animator, "Wave"));
}

}  // namespace vow
