#include "content/cast/Actor.h"
#include "content/cast/stories/Cupid.h"
#include "content/ceremony/HallRoom.h"
#include "content/days/Days.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/Day.h"
#include "content/sets/plaza/LoveArrows.h"
#include "game/minigames/action/love_arrow/LoveArrowControl.h"

namespace vow {

void LoveArrowsDay(Scene& scene) {
  using Control = LoveArrowControl;
  const Day day = BuildDay(scene, {.music = music::Romance()});
  const HallRoom hall = BuildHallRoom(day);
  const Actor cupid(BuildFigure(hall.root, cast::WearyCupid(), {0, 0, 3.6f}, 180), hall.root);

  auto& control = day.level.Add<LoveArrowControl>();
  control.man = cupid.root;
  control.manAnim = cupid.animator;
  control.source = cupid.source;
  control.walkPose = hall.set.spots.judging;
  control.weddingSaloon = hall.root;
  Object& plea = Script(cupid, "I'm on strike! A thousand years of arrows and not one thank-you. 😤",
                        Control::kTalk1Seconds, control.talkBubble, control.clip1);
  ShowWith(plea, AddCloseUp(hall.root, 0));
  Script(cupid, "You do it! Any two you hit will fall in love. Aim well! 💘", Control::kTalk2Seconds,
         control.talkBubble2, control.clip2);
  control.arrowSend = AddLoveBow(*cupid.root, "cupid's bow", {0.32f, 0.95f, 0.2f}, {0, 90, 0});
  control.arrowSend->Hide();
  control.arrowSendPose = hall.root.AddChild("bow for the officiant", {0.25f, 1.15f, -1.6f}, {0, 0, -20});
  AddLoveArrows(day.set, day.level, control);
  day.OnPlay(Call(control, &LoveArrowControl::StartAndWalk));
}

}  // namespace vow
