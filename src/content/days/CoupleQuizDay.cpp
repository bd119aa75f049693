/*
 * Builds a day on which the bride's best friend speaks five lines in the hall, after which a quiz
 * stage with the couple takes its place. Both sets exist from the start, the stage hidden. The
 * CoupleTrendController receives the friend, her lines, both sets, the opening of the quiz and
 * three cameras, and it runs the sequence from there.
 */
#include "content/cast/Actor.h"
#include "content/cast/stories/QuizCouple.h"
#include "content/ceremony/HallRoom.h"
#include "content/days/Days.h"
#include "content/screens/Day.h"
#include "content/sets/quiz/QuizStage.h"
#include "game/minigames/investigation/couple_quiz/CoupleTrendController.h"

namespace vow {

void CoupleQuizDay(Scene& scene) {
  using Intro = CoupleTrendController;
  const Day day = BuildDay(scene, {.music = music::Shop()});
  const HallRoom hall = BuildHallRoom(day);
  // Found by name, and the result is used at once, so the desk's file must keep a child called
  // "file".
  hall.set.desk.filePages->FindChild("file")->Hide();

  Object& minigame = day.level.AddChild("couple quiz");
  minigame.Hide();
  // Silly little things they differ on, and the big ones they agree on.
  const QuizStage stage =
      AddQuizStage(minigame, cast::QuizGroom(), cast::QuizBride(),
                   {"Ever cheated... at board games?", "Miss your ex's cat?", "Saving up for a home?",
                    "Would you date a friend's ex?", "Could you live apart for a job?", "Does age matter in love?"});

  // The studio stands where the hall does.
  WhenShown(minigame, Hiding(hall.root));

  // She belongs to the hall, so she disappears with it when the stage is shown.
  const Actor bea(BuildFigure(hall.root, cast::BestFriend()), hall.root);
  bea.root->PlaceAt(*hall.set.spots.waiting[0]);
  auto& intro = day.level.Add<Intro>();
  intro.girl = bea.root;
  intro.walkPose = hall.set.spots.judging;
  intro.womanAnim = bea.animator;
  intro.womanSource = bea.source;
  intro.weddingMap = hall.root;
  // This is the object that carries the hook above, so showing it also clears the hall away.
  intro.minigameMap = minigame;
  intro.narrativeUI1 = stage.opening;
  intro.camMan = stage.onHim;
  intro.camWoman = stage.onHer;
  intro.camMinigame = stage.onBoth;
  // The lengths count from 0 while the fields count from 1: seconds[0] goes with womanBubble and
  // womanClip1, seconds[4] with womanBubble5 and womanClip5.
  const auto& seconds = Intro::kLineSeconds;
  Script(bea, "Hi! I'm Bea, the bride's best friend! 👋", seconds[0], intro.womanBubble, intro.womanClip1);
  Script(bea, "Amara and Jonah want to marry today...", seconds[1], intro.womanBubble2, intro.womanClip2);
  Script(bea, "...but everyone says they're far too different! 🙄", seconds[2], intro.womanBubble3, intro.womanClip3);
  Script(bea, "So I made them a quiz. Ask them anything!", seconds[3], intro.womanBubble4, intro.womanClip4);
  Script(bea, "Then you decide: are they a match? 💞", seconds[4], intro.womanBubble5, intro.womanClip5);
}

}  // namespace vow
