/*
 * Puts a visitor down the aisle and fills a VisitorIntro with the figure, two spoken lines, the
 * walk's goal, the held couples and the hidden file. At Play the visitor waves, then the intro
 * starts.
 */
#include "content/ceremony/special/Visitor.h"

#include "game/ceremony/NotebookController.h"

namespace vow {

void StageVisit(const Day& day, const Hall& hall, VisitorIntro& intro, const Visit& visit) {
  const Actor visitor(BuildFigure(hall.root, visit.visitor, {0, 0, visit.distance}, 180), hall.root);
  intro.man = visitor.root;
  intro.manAnim = visitor.animator;
  intro.source = visitor.source;
  intro.walkPose = hall.set.spots.judging;
  // The close-up is tied to the first line's bubble, so the two appear together.
  ShowWith(Script(visitor, visit.firstLine, intro.talk1Seconds, intro.talkBubble, intro.clip1),
           AddCloseUp(hall.root, 0));
  Script(visitor, visit.secondLine, intro.talk2Seconds, intro.talkBubble2, intro.clip2);

  intro.couples = hall.HoldQueue();
  intro.notebook = hall.desk.file;
  hall.desk.file.GetObject().Hide();
  day.OnPlay(InOrder({Gesturing(visitor.animator, "Wave"), Call(intro, &VisitorIntro::StartAndWalk)}));
}

}  // namespace vow
